/*
 * Registers the shell's five behaviours with the registry it is given, each under its class name.
 * The strings are written by hand, so renaming a class leaves its registered name as it was.
 */
#include "shell/ShellBehaviours.h"

#include "engine/scene/BehaviourRegistry.h"
#include "shell/input/CustomInputManager.h"
#include "shell/input/PlayerController.h"
#include "shell/input/VirtualJoystick.h"
#include "shell/ops/ClickEventHandler.h"
#include "shell/startup/GameEntry.h"

namespace Velmora {

void RegisterShellBehaviours(BehaviourRegistry& registry)
{
    registry.Add<ClickEventHandler>("ClickEventHandler");
    registry.Add<CustomInputManager>("CustomInputManager");
    registry.Add<GameEntry>("GameEntry");
    registry.Add<PlayerController>("PlayerController");
    registry.Add<VirtualJoystick>("VirtualJoystick");
}

} // namespace Velmora

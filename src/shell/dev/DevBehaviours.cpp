/*
 * Registers the developer workbenches, apart from the shell's own behaviours, so that a program
 * can leave them out by not calling this function. The entries stand in alphabetical order and do
 * not depend on one another. A new workbench needs its header included above and a line here.
 */
#include "engine/scene/BehaviourRegistry.h"
#include "shell/ShellBehaviours.h"
#include "shell/dev/AssetManageDemo.h"
#include "shell/dev/AudioMixerManager.h"
#include "shell/dev/Bezier.h"
#include "shell/dev/CollisionCtrl.h"
#include "shell/dev/DebugPanel.h"
#include "shell/dev/GeometryDrawers.h"
#include "shell/dev/InputMgr.h"
#include "shell/dev/IntersectCheck.h"
#include "shell/dev/Markers.h"
#include "shell/dev/NavigationDemos.h"
#include "shell/dev/PointToSegDist.h"
#include "shell/dev/TestScript.h"
#include "shell/dev/UIHorizontalSample.h"

namespace Velmora {

void RegisterDevBehaviours(BehaviourRegistry& registry)
{
    registry.Add<AETestFunc>("AETestFunc");
    registry.Add<Agent>("Agent");
    registry.Add<AssetManageDemo>("AssetManageDemo");
    registry.Add<AudioMixerManager>("AudioMixerManager");
    registry.Add<Bezier>("Bezier");
    registry.Add<CircleDrawer>("CircleDrawer");
    registry.Add<CollisionCtrl>("CollisionCtrl");
    // CollisionCtrl also adds this one itself, to the objects of the colliders it finds, so a
    // scene need not place it for that use.
    registry.Add<CustomCollider>("CustomCollider");
    registry.Add<DebugPanel>("DebugPanel");
    registry.Add<InputMgr>("InputMgr");
    registry.Add<IntersectCheck>("IntersectCheck");
    registry.Add<PointToSegDist>("PointToSegDist");
    registry.Add<RectangleDrawer>("RectangleDrawer");
    registry.Add<SectorDrawer>("SectorDrawer");
    registry.Add<SkillNodeInventory>("SkillNodeInventory");
    registry.Add<TestDemo>("TestDemo");
    registry.Add<TestScript>("TestScript");
    registry.Add<UIHorizontalSample>("UIHorizontalSample");
}

} // namespace Velmora

/*
 * Passes a slot's press state on to OpManager as pressed, held and released, in that order, so a
 * listener can claim the slot before its first held report.
 */
#include "shell/input/TouchControlExt.h"

#include "engine/input/TouchSlot.h"
#include "shell/OpManager.h"

namespace Velmora::TouchControlExt {

void Update(const TouchSlot& slot)
{
    if (slot.press.wasPressedThisFrame)
        OpManager::I().TouchScreenPressed(slot);
    if (slot.press.isPressed)
        OpManager::I().TouchScreenPresistant(slot);
    if (slot.press.wasReleasedThisFrame)
        OpManager::I().TouchScreenReleased(slot);
}

} // namespace Velmora::TouchControlExt

#pragma once

namespace Engine {
struct TouchSlot;
}

namespace Velmora::TouchControlExt {

// Raises OpManager's touch events for one slot. A touch that begins is reported as pressed and then as held.
void Update(const Engine::TouchSlot& slot);

} // namespace Velmora::TouchControlExt

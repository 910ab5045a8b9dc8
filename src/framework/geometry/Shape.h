#pragma once

#include "base/Vector2.h"
#include "framework/pools/IPoolItem.h"

namespace Dravik {
using namespace Base;
}

namespace Dravik::Geometry {

// A hit-test shape, in world units and degrees. Shapes allocate nothing, so a hit test keeps its own on the stack;
// one that is kept for longer may come from its pool. Either way, Init comes first.
class Shape : public IPoolItem, public IPoolItemWithInitialCapacity {};

} // namespace Dravik::Geometry

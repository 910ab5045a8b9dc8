#include "framework/random/Picks.h"

namespace Dravik::FC {

bool GetRandomResult0_1(float probability, DRandom& sand)
{
    if (probability <= 0)
        return false;
    // Single precision decides which side of a whole percent the product falls on.
    return static_cast<float>(sand.Next100()) < probability * 100.0f;
}

} // namespace Dravik::FC

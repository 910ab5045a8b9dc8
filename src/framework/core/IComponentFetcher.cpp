/*
 * Numbers the queried types from 0, with one counter for all fetchers.
 */
#include "framework/core/IComponentFetcher.h"

namespace Dravik {

std::size_t IComponentFetcher::NextTypeSlot()
{
    static std::size_t next = 0;
    return next++;
}

} // namespace Dravik

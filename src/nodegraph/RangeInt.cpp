/*
 * Reads a range from a table text and rolls values from it.
 */
#include "nodegraph/RangeInt.h"

#include "base/Math.h"
#include "data/csv/CsvCells.h"
#include "framework/random/DRandom.h"

#include <algorithm>

namespace Velmora {

RangeInt::RangeInt(std::string key, std::string_view value, char split) : key(std::move(key))
{
    const std::vector<int32_t> ends = CsvCells::ParseInts(value, split);
    if (ends.empty())
        return;
    // A single number serves as both ends.
    const int32_t second = ends.size() > 1 ? ends[1] : ends[0];
    // 180~120 becomes 120 to 180.
    min = std::min(ends[0], second);
    max = std::max(ends[0], second);
}

int32_t RangeInt::GetRandomValue(Dravik::DRandom& generator) const
{
    // One is added because Next excludes its upper end.
    return generator.Next(min, Base::WrapAdd(max, 1));
}

} // namespace Velmora

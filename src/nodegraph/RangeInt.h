#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace Dravik {
class DRandom;
}

namespace Velmora {

// A number that a table states as a range, such as 120~180, and from which every node rolls its own value.
struct RangeInt {
    RangeInt() = default;

    // An empty text gives 0 to 0 and one number a fixed value; ends in the wrong order are swapped.
    // Throws when a part is not an integer.
    RangeInt(std::string key, std::string_view value, char split);

    // A value from min to max inclusive. A fixed value does not move the generator.
    int32_t GetRandomValue(Dravik::DRandom& generator) const;

    int32_t min = 0;
    int32_t max = 0;
    std::string key; // the column that the range came from, which is also the id of its SkillNodeProperty row
};

} // namespace Velmora

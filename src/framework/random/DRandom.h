#pragma once

#include "framework/records/SerializableData.h"

#include <array>
#include <cstdint>
#include <span>

namespace Dravik {

// The seeded generator: a subtractive one after Knuth. A seed gives the same numbers on every device, and the whole
// state can be saved, so that a run rolls the same after a reload. It is a value: a copy continues the same stream
// on its own, so pass it by reference.
class DRandom final : public SerializableData {
public:
    static constexpr std::int32_t MBIG = 2147483647;
    static constexpr std::int32_t MSEED = 161803398;

    // Seeded differently on each launch.
    DRandom();
    explicit DRandom(std::int32_t seed);

    // A shared generator for choices that need not repeat, seeded on first use.
    static DRandom& I();
    // Has the next I() seed a new one, as on the first use.
    static void ForgetShared();

    std::int32_t Seed() const { return m_seed; }

    // In [0, 1).
    double Sample();
    double NextDouble() { return Sample(); }
    // In [0, MBIG).
    std::int32_t Next();
    // In [0, maxValue). Always draws.
    std::int32_t Next(std::int32_t maxValue);
    // In [minValue, maxValue). Draws nothing when the range is 0 or 1 wide.
    std::int32_t Next(std::int32_t minValue, std::int32_t maxValue);
    std::int32_t Next100() { return Next(0, 100); }
    std::int32_t Next10000() { return Next(0, 10000); }
    void NextBytes(std::span<std::uint8_t> buffer);

protected:
    void Sync() override;

private:
    static constexpr int TableSize = 56;

    std::int32_t m_seed = 0;
    std::int32_t inext = 0;
    std::int32_t inextp = 31;
    std::array<std::int32_t, TableSize> SeedArray{}; // Entry 0 is unused, but stored.
};

} // namespace Dravik

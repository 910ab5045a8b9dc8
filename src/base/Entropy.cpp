/*
 * Draws from one shared SplitMix, seeded by the system on first use and replaced by Seed. Unique
 * ids come from it too, so a fixed seed repeats them.
 */
#include "base/Entropy.h"

#include <fmt/core.h>

#include <random>

namespace Base {
namespace {

SplitMix& Source()
{
    static SplitMix source = [] {
        std::random_device device;
        const uint64_t high = device();
        return SplitMix(high << 32 | device());
    }();
    return source;
}

} // namespace

void Entropy::Seed(uint64_t seed)
{
    Source() = SplitMix(seed);
}

uint64_t Entropy::Bits()
{
    return Source().Bits();
}

int32_t Entropy::NextSeed()
{
    // Keeps the top 31 bits, so the result is never negative.
    return static_cast<int32_t>(Bits() >> 33);
}

float Entropy::Unit()
{
    return Source().Unit();
}

float Entropy::Range(float min, float max)
{
    return Source().Range(min, max);
}

int32_t Entropy::Range(int32_t min, int32_t max)
{
    if (max <= min)
        return min;
    // From -5 to 5 the span is 10, and a remainder of 0..9 gives -5..4.
    return WrapAdd(min, static_cast<int32_t>(Bits() % static_cast<uint32_t>(WrapSub(max, min))));
}

std::string NewUid()
{
    const uint64_t high = Entropy::Bits();
    const uint64_t low = Entropy::Bits();
    return fmt::format("{:016x}{:016x}", high, low);
}

std::string NewHyphenatedUid()
{
    std::string uid = NewUid();
    // From the back, so that no insertion shifts a place still to come.
    for (const size_t place : {20, 16, 12, 8})
        uid.insert(place, 1, '-');
    return uid;
}

} // namespace Base

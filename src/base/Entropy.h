#pragma once

#include "base/Vector2.h"

#include <string>

namespace Base {

// A small, fast generator whose stream is the same with every compiler. For looks that must not disturb other draws.
class SplitMix {
public:
    explicit SplitMix(uint64_t seed) : m_state(seed) {}

    uint64_t Bits()
    {
        uint64_t bits = m_state += 0x9e3779b97f4a7c15U;
        bits = (bits ^ bits >> 30) * 0xbf58476d1ce4e5b9U;
        bits = (bits ^ bits >> 27) * 0x94d049bb133111ebU;
        return bits ^ bits >> 31;
    }
    // In [0, 1).
    float Unit() { return static_cast<float>(Bits() >> 40) / (1 << 24); }
    float Range(float min, float max) { return min + (max - min) * Unit(); }

private:
    uint64_t m_state;
};

// Draws that no save has to repeat. They differ from launch to launch, unless scripted play has given them a seed.
// Main thread only.
namespace Entropy {

void Seed(uint64_t seed);

uint64_t Bits();
// A seed for another generator, in 0..2147483647.
int32_t NextSeed();
// In [0, 1).
float Unit();
float Range(float min, float max);
// In [min, max); `min` when that is empty.
int32_t Range(int32_t min, int32_t max);

} // namespace Entropy

// A random unique id as 32 lower-case hexadecimal digits.
std::string NewUid();
// The same in the 36-character form with hyphens.
std::string NewHyphenatedUid();

} // namespace Base

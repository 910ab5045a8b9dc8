/*
 * Rolls ranges, chances and weighted picks on one shared generator, and measures text by display
 * width. The draws go through r(), so each one that draws moves the state the next one sees. The
 * weighted picks build on RandomOne, while the two name functions share WidthFrom and draw
 * nothing.
 */
#include "framework/random/RandomUtils.h"

#include "base/Math.h"
#include "framework/math/Fixed.h"

#include <optional>

namespace Dravik::RandomUtils {

namespace {

bool IsContinuation(char byte)
{
    return (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
}

// The width of the character that begins with this byte. One of four bytes is two UTF-16 units.
int WidthFrom(char byte)
{
    const auto lead = static_cast<unsigned char>(byte);
    // Continuation bytes count 0, so a whole character is counted at its first byte: 1 for "a", 2
    // for a character of three bytes.
    return IsContinuation(byte) ? 0 : lead < 0x80 ? 1 : lead < 0xF0 ? 2 : 4;
}

} // namespace

namespace {

// Separate from the generator behind DRandom::I(): drawing from or resetting one leaves the other
// alone.
std::optional<DRandom>& Shared()
{
    static auto* shared = new std::optional<DRandom>;
    return *shared;
}

} // namespace

DRandom& r()
{
    if (!Shared())
        Shared().emplace();
    return *Shared();
}

void ForgetShared()
{
    Shared().reset();
}

int Random(int min, int max)
{
    return r().Next(min, max);
}

int RandomNext()
{
    return r().Next();
}

int RandomNext(int min, int max)
{
    return r().Next(min, max);
}

Math::Fixed RandomNext(Math::Fixed min, Math::Fixed max)
{
    // From 0.5 to 1.5 this draws a step from 5000 to 14999, so the highest result is about 1.4999.
    const int steps = r().Next((min * 10000).Floor(), (max * 10000).Floor());
    return Math::Fixed(static_cast<float>(steps) * 0.0001f);
}

int Random0Or1()
{
    return RandomNext(0, 2);
}

bool Hit100Rate(int rate)
{
    // A rate of 30 hits on rolls 1 to 30 of 100. Rates below 1 or from 100 up are settled without
    // a draw.
    return rate >= 100 || (rate >= 1 && RandomNext(1, 101) <= rate);
}

bool Hit10000Rate(int rate)
{
    return rate == 10000 || (rate != 0 && RandomNext(1, 10001) <= rate);
}

bool HitChance(Math::Fixed ratio)
{
    return ratio >= 1 || (ratio > 0 && ratio.Raw() >= static_cast<std::int64_t>(r().NextDouble() * 0x1p32));
}

int RandomOne(std::span<const int> arr)
{
    return RandomOne(static_cast<int>(arr.size()), [arr](int index) { return arr[index]; });
}

int RandomOne(int length, const std::function<int(int)>& funGetProbability)
{
    int sum = 0;
    for (int i = 0; i < length; ++i)
        sum = WrapAdd(sum, funGetProbability(i));
    // With weights 2, 0, 3 the sum is 5: a draw of 0 or 1 gives index 0, and 2 to 4 gives index 2.
    // The callback runs twice for an index, so it must return the same weight both times.
    std::int64_t rest = Random(0, sum);
    for (int i = 0; i < length; ++i) {
        rest -= funGetProbability(i);
        if (rest < 0)
            return i;
    }
    // Reached when all weights are 0, since rest then starts at 0 and never falls below it.
    Fail("Shouldn't reach here");
}

std::vector<int> RandomMulti(std::span<const int> rates, int count, bool canRepeat)
{
    std::vector<int> weights(rates.begin(), rates.end());
    std::vector<int> picks;
    for (int i = 0; i < count; ++i) {
        picks.push_back(RandomOne(weights));
        // Zeroing the weight instead of erasing it keeps later indices in step with `rates`. Once
        // no weight is left, the next RandomOne throws.
        if (!canRepeat)
            weights[picks.back()] = 0;
    }
    return picks;
}

std::vector<int> RandomNextN(int min, int max, int n)
{
    if (std::int64_t{max} - min < n)
        Fail("the range is not big enough");
    std::vector<int> values;
    while (std::ssize(values) < n) {
        int value = RandomNext(min, max);
        // A taken value moves on to the next free one, from max - 1 back to min: in 1 to 4 with 3
        // taken, another 3 becomes 1. The check above guarantees a free value, so the loop ends.
        while (std::find(values.begin(), values.end(), value) != values.end())
            value = value + 1 == max ? min : value + 1;
        values.push_back(value);
    }
    return values;
}

std::string GetRandomString(std::string_view prefix)
{
    static std::uint64_t seq = 0;
    const int drawn = RandomNext(0, IntMax);
    return fmt::format("{}{}{}", prefix, drawn, seq++);
}

int NameLength(std::string_view str)
{
    int width = 0;
    for (const char byte : str)
        width += WidthFrom(byte);
    return width;
}

std::string NameLengthCut(std::string_view str, int length)
{
    std::size_t end = 0;
    for (int width = 0; end < str.size(); ++end) {
        width += WidthFrom(str[end]);
        // Only a first byte adds width, so the cut never splits a character.
        if (width > length)
            break;
    }
    return std::string(str.substr(0, end));
}

} // namespace Dravik::RandomUtils

/*
 * Produces a repeatable stream from a table of numbers and two indices that walk round it. The
 * constructor spreads the seed over the table, Sample moves both indices and replaces one entry,
 * and the Next overloads scale what Sample returns. Sync carries the seed, the indices and the
 * table, so a loaded generator goes on where the stored one stopped.
 */
#include "framework/random/DRandom.h"

#include "base/Entropy.h"
#include "base/Math.h"
#include "framework/records/IReadableBuffer.h"
#include "framework/records/IWriteableBuffer.h"

#include <algorithm>
#include <optional>

namespace Dravik {

namespace {

// For large seeds this really does overflow 32 bits, and the stream depends on its wrapping.
std::int32_t Difference(std::int32_t a, std::int32_t b)
{
    const std::int32_t difference = WrapSub(a, b);
    // A negative difference is moved up by MBIG: 3 - 5 gives 2147483645.
    return difference < 0 ? difference + DRandom::MBIG : difference;
}

} // namespace

DRandom::DRandom() : DRandom(Entropy::NextSeed()) {}

DRandom::DRandom(std::int32_t seed) : m_seed(seed)
{
    // A seed and its negative give the same stream. IntMin has no positive counterpart in 32 bits,
    // so IntMax stands in for it.
    std::int32_t mj = MSEED - (seed == IntMin ? IntMax : std::abs(seed));
    std::int32_t mk = 1;
    SeedArray[55] = mj;
    for (int i = 1; i < 55; ++i) {
        // 21 and 55 share no factor, so the steps 21, 42, 8 and so on fill each of the entries 1
        // to 54 once.
        const int ii = 21 * i % 55;
        SeedArray[ii] = mk;
        mk = Difference(mj, mk);
        mj = SeedArray[ii];
    }
    for (int round = 0; round < 4; ++round) {
        // The partner lies 31 places ahead and wraps within 1 to 55: 32 for i = 1, and 1 for i =
        // 25. The mixing is in place, so later entries use ones already changed in this round.
        for (int i = 1; i < TableSize; ++i)
            SeedArray[i] = Difference(SeedArray[i], SeedArray[1 + (i + 30) % 55]);
    }
}

namespace {

std::optional<DRandom>& Shared()
{
    static auto* shared = new std::optional<DRandom>;
    return *shared;
}

} // namespace

DRandom& DRandom::I()
{
    if (!Shared())
        Shared().emplace();
    return *Shared();
}

void DRandom::ForgetShared()
{
    Shared().reset();
}

double DRandom::Sample()
{
    // 55 is followed by 1, so entry 0 is never drawn from.
    inext = inext % 55 + 1;
    inextp = inextp % 55 + 1;
    SeedArray[inext] = Difference(SeedArray[inext], SeedArray[inextp]);
    // A division would round differently, and change the stream.
    return SeedArray[inext] * (1.0 / MBIG);
}

std::int32_t DRandom::Next()
{
    return ToInt(Sample() * MBIG);
}

std::int32_t DRandom::Next(std::int32_t maxValue)
{
    if (maxValue < 0)
        Fail("Max value is less than min value.");
    return ToInt(Sample() * maxValue);
}

std::int32_t DRandom::Next(std::int32_t minValue, std::int32_t maxValue)
{
    if (maxValue < minValue)
        Fail("Min value is greater than max value.");
    // Taken in 64 bits, because a range such as IntMin to IntMax is wider than 32 bits can hold.
    const std::int64_t width = std::int64_t{maxValue} - minValue;
    if (width < 2)
        return minValue;
    return static_cast<std::int32_t>(minValue + static_cast<std::int64_t>(Sample() * static_cast<double>(width)));
}

void DRandom::NextBytes(std::span<std::uint8_t> buffer)
{
    for (std::uint8_t& byte : buffer)
        byte = static_cast<std::uint8_t>(Next(256));
}

// Bare values, without a block around them.
void DRandom::Sync()
{
    if (IsWrite()) {
        W().Write(m_seed);
        W().Write(inext);
        W().Write(inextp);
        W().Write(std::vector(SeedArray.begin(), SeedArray.end()));
        return;
    }

    // Everything is read and checked before a member changes, so a failed load leaves the
    // generator as it was.
    const std::int32_t seed = R().ReadInt();
    const std::int32_t first = R().ReadInt();
    const std::int32_t second = R().ReadInt();
    const auto table = R().ReadIntArr();
    const auto isIndex = [](std::int32_t index) { return index >= 0 && index < TableSize; };
    const auto isEntry = [](std::int32_t entry) { return entry >= 0 && entry < MBIG; };
    if (!table || table->size() != TableSize || !isIndex(first) || !isIndex(second) ||
        !std::all_of(table->begin(), table->end(), isEntry))
        Fail("the stored state of a random generator is damaged");

    m_seed = seed;
    inext = first;
    inextp = second;
    std::copy(table->begin(), table->end(), SeedArray.begin());
}

} // namespace Dravik

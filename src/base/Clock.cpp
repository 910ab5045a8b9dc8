/*
 * Tells the time from the system's clocks or, while isVirtual is set, from a start and an elapsed
 * count that Advance moves. Readings look at that flag anew, so UseVirtual and UseReal take effect
 * at the next one.
 */
#include "base/Clock.h"

#include <atomic>
#include <chrono>
#include <ctime>

namespace Base::Clock {
namespace {

using Ticks = std::chrono::duration<int64_t, std::ratio<1, TimeSpan::TicksPerSecond>>;

const auto programStart = std::chrono::steady_clock::now();
std::atomic<bool> isVirtual = false;
std::atomic<int64_t> virtualStart = 0;
std::atomic<int64_t> virtualElapsed = 0;

} // namespace

DateTime UtcNow()
{
    if (isVirtual)
        return {virtualStart + virtualElapsed};
    const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
    return {DateTime::UnixEpochTicks + std::chrono::duration_cast<Ticks>(sinceEpoch).count()};
}

DateTime LocalNow()
{
    return ToLocal(UtcNow());
}

DateTime ToLocal(DateTime utc)
{
    const std::time_t seconds = utc.UnixSeconds();
    std::tm local{};
    // localtime_r answers null for a time it cannot represent; `utc` then comes back unchanged.
    if (isVirtual || !localtime_r(&seconds, &local))
        return utc;
    // tm_gmtoff counts seconds east of UTC, daylight saving included: 7200 adds two hours.
    return utc + TimeSpan{local.tm_gmtoff * TimeSpan::TicksPerSecond};
}

double Seconds()
{
    if (isVirtual)
        return TimeSpan{virtualElapsed}.TotalSeconds();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - programStart).count();
}

void UseVirtual(DateTime utcStart)
{
    virtualStart = utcStart.Ticks;
    virtualElapsed = 0;
    // Set last, so that a thread that sees it switch on also finds the new start.
    isVirtual = true;
}

void Advance(double seconds)
{
    virtualElapsed += TimeSpan::FromSeconds(seconds).Ticks;
}

void UseReal()
{
    isVirtual = false;
}

bool IsVirtual()
{
    return isVirtual;
}

} // namespace Base::Clock

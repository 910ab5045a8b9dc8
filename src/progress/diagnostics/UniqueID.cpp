/*
 * Names a moment by its second and a counter that restarts when the second changes: two calls in
 * second 100 give "100_0" and "100_1".
 */
#include "progress/diagnostics/UniqueID.h"

#include "base/Clock.h"

namespace Velmora {

std::string UniqueID::Create()
{
    using namespace Base;
    static uint64_t lastSecond = 0;
    static uint64_t index = 0;

    const TimeSpan age = Clock::LocalNow() - DateTime::FromDate(2020, 1, 1);
    const auto second = static_cast<uint64_t>(age.Ticks / TimeSpan::TicksPerSecond);
    index = second == lastSecond ? index + 1 : 0;
    lastSecond = second;
    return std::to_string(second) + "_" + std::to_string(index);
}

} // namespace Velmora

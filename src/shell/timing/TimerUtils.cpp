/*
 * Keeps one start time for each object in a shared table, keyed by serial number, so a stopwatch
 * does not keep its object alive.
 */
#include "shell/timing/TimerUtils.h"

#include "base/Clock.h"
#include "progress/Player.h"
#include "shell/EventHub.h"

namespace Velmora::TimerUtils {

namespace {

// Clock::Seconds at the last start, by the object's serial number.
OrderedMap<uint64_t, double>& StartTimes()
{
    static OrderedMap<uint64_t, double> startTimes;
    return startTimes;
}

void OnStartGame(Player& player)
{
    Log(player);
}

} // namespace

void Regist()
{
    EventHub::I().OnStartGame += &OnStartGame;
}

void Log(const Object& obj)
{
    StartTimes().Set(obj.Serial(), Clock::Seconds());
}

double Take(const Object& obj)
{
    double* start = StartTimes().Find(obj.Serial());
    if (!start)
        return 0;
    const double now = Clock::Seconds();
    // The exchange restarts the stopwatch while reading it: started at 100, a Take at 130 returns
    // 30 and one at 145 returns 15.
    return now - std::exchange(*start, now);
}

} // namespace Velmora::TimerUtils

/*
 * Numbers days from a chosen hour and compares the numbers, so that a day or week can change at,
 * say, 5 o'clock. Only the three clock readers depend on the current time; the rest work on their
 * arguments alone.
 */
#include "framework/util/TimeUtils.h"

#include "base/Clock.h"

namespace Dravik::TimeUtils {

namespace {

// Numbers the days that begin at the given time of day. Day 1 is the Monday on which the calendar begins.
std::int64_t DayNumber(DateTime dt, int hour, int minute = 0)
{
    const std::int64_t change = hour * TimeSpan::TicksPerHour + minute * TimeSpan::TicksPerMinute;
    // The added day keeps the dividend from going negative at the start of the calendar. With a
    // change at 5:00, 4:59 on the first date gives day 0 and 5:00 gives day 1.
    return (dt.Ticks + TimeSpan::TicksPerDay - change) / TimeSpan::TicksPerDay;
}

} // namespace

std::int64_t Now()
{
    return NowDate().Ticks / TimeSpan::TicksPerMillisecond;
}

std::int64_t NowSecond()
{
    return NowDate().Ticks / TimeSpan::TicksPerSecond;
}

DateTime NowDate()
{
    return Clock::LocalNow();
}

bool IsSameDay_0Clock(DateTime dt1, DateTime dt2)
{
    return dt1.Date() == dt2.Date();
}

bool IsDifferentDay_0Oclock(DateTime dt1, DateTime dt2)
{
    return IsDifferentDay_OnClock(dt1, dt2, 0);
}

bool IsDifferentDay_5OClock(DateTime dt1, DateTime dt2)
{
    return IsDifferentDay_OnClock(dt1, dt2, 5);
}

bool IsDifferentDay_OnClock(DateTime dt1, DateTime dt2, int OnHours, int OnMin)
{
    return DayNumber(dt1, OnHours, OnMin) != DayNumber(dt2, OnHours, OnMin);
}

int DaysBetweenTwoDateTime(DateTime dt1, DateTime dt2, int OnHours)
{
    return static_cast<int>(DayNumber(dt2, OnHours) - DayNumber(dt1, OnHours));
}

bool IsDifferentWeek(DateTime dt1, DateTime dt2, int OnHours)
{
    // Days 1 to 7 give week 1 and day 8 gives week 2, so weeks turn on Monday.
    const auto week = [OnHours](DateTime dt) { return (DayNumber(dt, OnHours) + 6) / 7; };
    return week(dt2) > week(dt1);
}

bool IsInSameWeek(DateTime dtmS, DateTime dtmE)
{
    // Sunday is 0 in DayOfWeek but ends the week here, so it counts as 7.
    const int weekday = dtmE.DayOfWeek() == 0 ? 7 : dtmE.DayOfWeek();
    return dtmE - dtmS < TimeSpan::FromDays(weekday);
}

TimeSpan TodayLeftTime(DateTime dt)
{
    return TimeSpan::FromDays(1) - dt.TimeOfDay();
}

} // namespace Dravik::TimeUtils

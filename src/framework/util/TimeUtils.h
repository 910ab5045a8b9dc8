#pragma once

#include "base/DateTime.h"

#include <cstdint>

// Day and week boundaries. These work on the calendar fields that they are given and know no time zones.
// Where a day changes at `OnHours` o'clock, that very moment belongs to the new day.
namespace Dravik::TimeUtils {
using namespace Base;

// The local clock: in milliseconds and in seconds since the year 1, and as it is.
std::int64_t Now();
std::int64_t NowSecond();
DateTime NowDate();

bool IsSameDay_0Clock(DateTime dt1, DateTime dt2);
bool IsDifferentDay_0Oclock(DateTime dt1, DateTime dt2);
bool IsDifferentDay_5OClock(DateTime dt1, DateTime dt2);
bool IsDifferentDay_OnClock(DateTime dt1, DateTime dt2, int OnHours, int OnMin = 0);

// Day changes passed from `dt1` to `dt2`; negative when `dt2` is on an earlier day.
int DaysBetweenTwoDateTime(DateTime dt1, DateTime dt2, int OnHours);

// Whether a Monday began after `dt1` and by `dt2`.
bool IsDifferentWeek(DateTime dt1, DateTime dt2, int OnHours);
// For weeks that begin on Monday. Exact only for whole dates, since it compares the elapsed time.
bool IsInSameWeek(DateTime dtmS, DateTime dtmE);

// The time left until midnight.
TimeSpan TodayLeftTime(DateTime dt);

} // namespace Dravik::TimeUtils

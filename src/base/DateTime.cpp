/*
 * Converts between ticks since 0001-01-01 and calendar dates, by way of the day counts of
 * std::chrono, which start in 1970. FromDate and Parse share the checks in Compose; the first
 * throws where the second answers none.
 */
#include "base/DateTime.h"

#include "base/Error.h"

#include <chrono>
#include <cstdio>

namespace Base {
namespace {

namespace Chrono = std::chrono;

// 719162 days, without remainder, since both ends are midnights.
constexpr int64_t UnixEpochDay = DateTime::UnixEpochTicks / TimeSpan::TicksPerDay;

Chrono::year_month_day CalendarDay(DateTime time)
{
    // The division truncates towards zero, so the day is right only for ticks from zero up.
    return Chrono::sys_days(Chrono::days(time.Ticks / TimeSpan::TicksPerDay - UnixEpochDay));
}

std::optional<DateTime> Compose(int year, int month, int day, int hour, int minute, int second)
{
    const auto within = [](int value, int low, int high) { return value >= low && value <= high; };
    // Checked before the chrono types, which may store an out-of-range month or day as some other
    // value.
    if (!within(year, 1, 9999) || !within(month, 1, 12) || !within(day, 1, 31) || !within(hour, 0, 23) ||
        !within(minute, 0, 59) || !within(second, 0, 59))
        return std::nullopt;
    const Chrono::year_month_day date = Chrono::year(year) / month / day;
    // Catches days that the month lacks: 2026-02-29 fails, 2028-02-29 passes.
    if (!date.ok())
        return std::nullopt;
    const int64_t days = Chrono::sys_days(date).time_since_epoch().count();
    // 1970-01-02 01:00:00 has `days` 1 and gives 25 hours, or 90000 seconds.
    return DateTime::FromUnixSeconds(((days * 24 + hour) * 60 + minute) * 60 + second);
}

} // namespace

DateTime DateTime::FromDate(int year, int month, int day, int hour, int minute, int second)
{
    const std::optional<DateTime> time = Compose(year, month, day, hour, minute, second);
    if (!time)
        Fail("no such time: {}-{}-{} {}:{}:{}", year, month, day, hour, minute, second);
    return *time;
}

std::optional<DateTime> DateTime::Parse(std::string_view text)
{
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
    // The starred part takes one "T" or blank without counting it. Fields not reached stay 0, so
    // "2026-12-31 23" reads 4 and means 23:00:00.
    const int read = std::sscanf(std::string(text).c_str(), "%4d-%2d-%2d%*1[T ]%2d:%2d:%2d", &year, &month, &day, &hour,
                                 &minute, &second);
    return read >= 3 ? Compose(year, month, day, hour, minute, second) : std::nullopt;
}

int DateTime::Year() const
{
    return static_cast<int>(CalendarDay(*this).year());
}

int DateTime::Month() const
{
    return static_cast<int>(static_cast<unsigned>(CalendarDay(*this).month()));
}

int DateTime::Day() const
{
    return static_cast<int>(static_cast<unsigned>(CalendarDay(*this).day()));
}

std::string DateTime::ToString() const
{
    return fmt::format("{:04}-{:02}-{:02} {:02}:{:02}:{:02}", Year(), Month(), Day(), Hour(), Minute(), Second());
}

} // namespace Base

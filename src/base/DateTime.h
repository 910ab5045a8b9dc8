#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Base {

// A length of time in ticks of 100 ns.
struct TimeSpan {
    static constexpr int64_t TicksPerMillisecond = 10'000;
    static constexpr int64_t TicksPerSecond = 1000 * TicksPerMillisecond;
    static constexpr int64_t TicksPerMinute = 60 * TicksPerSecond;
    static constexpr int64_t TicksPerHour = 60 * TicksPerMinute;
    static constexpr int64_t TicksPerDay = 24 * TicksPerHour;

    int64_t Ticks = 0;

    static constexpr TimeSpan FromMilliseconds(int64_t count) { return {count * TicksPerMillisecond}; }
    static constexpr TimeSpan FromSeconds(double count) { return {static_cast<int64_t>(count * TicksPerSecond)}; }
    static constexpr TimeSpan FromHours(int64_t count) { return {count * TicksPerHour}; }
    static constexpr TimeSpan FromDays(int64_t count) { return {count * TicksPerDay}; }

    // The parts of "days.hours:minutes:seconds", each truncated towards zero.
    constexpr int Days() const { return static_cast<int>(Ticks / TicksPerDay); }
    constexpr int Hours() const { return static_cast<int>(Ticks / TicksPerHour % 24); }
    constexpr int Minutes() const { return static_cast<int>(Ticks / TicksPerMinute % 60); }
    constexpr int Seconds() const { return static_cast<int>(Ticks / TicksPerSecond % 60); }

    constexpr double TotalSeconds() const { return static_cast<double>(Ticks) / TicksPerSecond; }

    constexpr auto operator<=>(const TimeSpan&) const = default;
    constexpr TimeSpan operator+(TimeSpan other) const { return {Ticks + other.Ticks}; }
    constexpr TimeSpan operator-(TimeSpan other) const { return {Ticks - other.Ticks}; }
};

// A date and a time of day, in ticks of 100 ns since 0001-01-01. It does not know its zone.
struct DateTime {
    static constexpr int64_t MaxTicks = 3'155'378'975'999'999'999; // the end of the year 9999
    static constexpr int64_t UnixEpochTicks = 621'355'968'000'000'000;

    int64_t Ticks = 0;

    // Whether the ticks name a time between 0001-01-01 and the end of 9999. Only such a time may be computed with; a
    // stamp read from outside must be checked first.
    constexpr bool IsInCalendar() const { return Ticks >= 0 && Ticks <= MaxTicks; }

    // Throws for a day that the calendar does not have.
    static DateTime FromDate(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);
    // The whole seconds since 1970 that the calendar holds: from 0001-01-01 00:00:00 to 9999-12-31 23:59:59.
    static constexpr int64_t MinUnixSeconds = -UnixEpochTicks / TimeSpan::TicksPerSecond;
    static constexpr int64_t MaxUnixSeconds = (MaxTicks - UnixEpochTicks) / TimeSpan::TicksPerSecond;

    // `seconds` must lie within the calendar.
    static constexpr DateTime FromUnixSeconds(int64_t seconds)
    {
        return {UnixEpochTicks + seconds * TimeSpan::TicksPerSecond};
    }
    // None for a count that the calendar does not reach, as a stored or foreign one may be.
    static constexpr std::optional<DateTime> FromUnixSecondsInCalendar(int64_t seconds)
    {
        if (seconds < MinUnixSeconds || seconds > MaxUnixSeconds)
            return std::nullopt;
        return FromUnixSeconds(seconds);
    }
    // Reads "2026-12-31", optionally followed by "T" or a blank and "23:59:00".
    static std::optional<DateTime> Parse(std::string_view text);

    int Year() const;
    int Month() const;
    int Day() const;
    // 0 is Sunday.
    constexpr int DayOfWeek() const { return static_cast<int>((Ticks / TimeSpan::TicksPerDay + 1) % 7); }
    constexpr int Hour() const { return TimeOfDay().Hours(); }
    constexpr int Minute() const { return TimeOfDay().Minutes(); }
    constexpr int Second() const { return TimeOfDay().Seconds(); }

    constexpr TimeSpan TimeOfDay() const { return {Ticks % TimeSpan::TicksPerDay}; }
    // The midnight that began this day.
    constexpr DateTime Date() const { return *this - TimeOfDay(); }
    constexpr DateTime AddDays(int64_t days) const { return *this + TimeSpan::FromDays(days); }
    constexpr int64_t UnixSeconds() const { return (Ticks - UnixEpochTicks) / TimeSpan::TicksPerSecond; }

    // "2026-12-31 23:59:00".
    std::string ToString() const;

    constexpr auto operator<=>(const DateTime&) const = default;
    constexpr DateTime operator+(TimeSpan span) const { return {Ticks + span.Ticks}; }
    constexpr DateTime operator-(TimeSpan span) const { return {Ticks - span.Ticks}; }
    constexpr TimeSpan operator-(DateTime other) const { return {Ticks - other.Ticks}; }
};

} // namespace Base

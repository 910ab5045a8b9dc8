#include "base/DateTime.h"
#include "base/Files.h"
#include "base/Math.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

using namespace Base;

namespace {

TEST(Math, FloatToIntIsCheckedAndRoundsHalfToEven)
{
    EXPECT_EQ(ToInt(-2.9f), -2);
    EXPECT_EQ(ToInt(3e9f), IntMin);
    EXPECT_EQ(ToInt(NAN), IntMin);
    EXPECT_EQ(RoundToInt(2.5f), 2);
    EXPECT_EQ(RoundToInt(3.5f), 4);
}

TEST(DateTime, KnowsTheCalendarFromYearOne)
{
    EXPECT_EQ(DateTime().ToString(), "0001-01-01 00:00:00");
    const DateTime leap = DateTime::Parse("2024-02-29T23:59:01").value();
    EXPECT_EQ(leap.DayOfWeek(), 4);
    EXPECT_EQ(leap.AddDays(1).ToString(), "2024-03-01 23:59:01");
    EXPECT_FALSE(DateTime::Parse("2023-02-29"));
}

TEST(Files, AWriteReplacesTheFileOrFailsAloud)
{
    const Testing::TempFolder folder;
    WriteFileAtomic(folder / "saves/one", "a longer first text");
    WriteFileAtomic(folder / "saves/one", "second");
    EXPECT_EQ(ReadTextFile(folder / "saves/one"), "second");
    EXPECT_ANY_THROW(WriteFileAtomic(folder / "saves/one/below", "x"));
    EXPECT_ANY_THROW(ReadFile(folder / "missing"));
}

} // namespace

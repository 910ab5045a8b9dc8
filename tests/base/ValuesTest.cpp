/*
 * Checks number conversion, calendar limits and file handling at their edges. The file tests work
 * in temporary folders and plant links to a second folder, whose contents must come through
 * unchanged. Failure takes two forms here: an empty result where the caller is expected to ask, as
 * in parsing a date or opening a folder, and an exception where a read or write cannot be done.
 */
#include "base/DateTime.h"
#include "base/Files.h"
#include "base/Math.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <limits>
#include <set>
#include <sys/stat.h>
#include <unistd.h>

using namespace Base;

namespace {

TEST(Math, FloatToIntIsCheckedAndRoundsHalfToEven)
{
    EXPECT_EQ(ToInt(-2.9f), -2);
    // 3e9 is beyond the largest int, 2147483647; it gives IntMin, as NaN does.
    EXPECT_EQ(ToInt(3e9f), IntMin);
    EXPECT_EQ(ToInt(NAN), IntMin);
    EXPECT_EQ(RoundToInt(2.5f), 2);
    EXPECT_EQ(RoundToInt(3.5f), 4);
}

TEST(DateTime, KnowsTheCalendarFromYearOne)
{
    EXPECT_EQ(DateTime().ToString(), "0001-01-01 00:00:00");
    const DateTime leap = DateTime::Parse("2024-02-29T23:59:01").value();
    // Days count from Sunday as 0, so 4 is a Thursday.
    EXPECT_EQ(leap.DayOfWeek(), 4);
    EXPECT_EQ(leap.AddDays(1).ToString(), "2024-03-01 23:59:01");
    EXPECT_FALSE(DateTime::Parse("2023-02-29"));
}

TEST(DateTime, OnlyCountsWithinTheCalendarBecomeTimes)
{
    constexpr int64_t Largest = std::numeric_limits<int64_t>::max();
    constexpr int64_t Smallest = std::numeric_limits<int64_t>::min();
    // The values one past each end catch a limit that is off by one, and the extremes catch
    // arithmetic that overflows before the check.
    for (const int64_t seconds : {Largest, Smallest, DateTime::MaxUnixSeconds + 1, DateTime::MinUnixSeconds - 1})
        EXPECT_FALSE(DateTime::FromUnixSecondsInCalendar(seconds)) << seconds;
    EXPECT_EQ(DateTime::FromUnixSecondsInCalendar(DateTime::MaxUnixSeconds)->ToString(), "9999-12-31 23:59:59");
    EXPECT_EQ(DateTime::FromUnixSecondsInCalendar(DateTime::MinUnixSeconds)->ToString(), "0001-01-01 00:00:00");

    for (const int64_t ticks : {Largest, Smallest, DateTime::MaxTicks + 1, int64_t{-1}})
        EXPECT_FALSE(DateTime{ticks}.IsInCalendar()) << ticks;
    EXPECT_TRUE(DateTime{DateTime::MaxTicks}.IsInCalendar());
    EXPECT_TRUE(DateTime{}.IsInCalendar());
}

TEST(Files, AWriteReplacesTheFileOrFailsAloud)
{
    const Testing::TempFolder folder;
    WriteFileAtomic(folder / "saves/one", "a longer first text");
    WriteFileAtomic(folder / "saves/one", "second");
    EXPECT_EQ(ReadTextFile(folder / "saves/one"), "second");
    // "one" is a file, so no folder can be made in its place.
    EXPECT_ANY_THROW(WriteFileAtomic(folder / "saves/one/below", "x"));
    EXPECT_ANY_THROW(ReadFile(folder / "missing"));
}

TEST(Files, AWriteNeverFollowsALinkNorLeavesATemporary)
{
    const Testing::TempFolder data;
    const Testing::TempFolder elsewhere;
    const std::string outside = elsewhere / "outside";
    WriteFileAtomic(outside, "untouched");
    const std::string path = data / "save";
    // The names that writes once went through.
    for (const char* planted : {"save.tmp", "save.new", "save.new.tmp"})
        std::filesystem::create_symlink(outside, data / planted);

    const DateTime stamp = DateTime::FromDate(2031, 5, 6, 7, 8, 9);
    WriteFileAtomic(path, "whole", stamp);
    // The second write has an existing file to replace, and must still leave the planted links
    // alone.
    WriteFileAtomic(path, "whole again", stamp);
    EXPECT_EQ(ReadTextFile(path), "whole again");
    EXPECT_EQ(ReadTextFile(outside), "untouched");
    struct stat status {};
    ASSERT_EQ(stat(path.c_str(), &status), 0);
    EXPECT_EQ(status.st_mtime, stamp.UnixSeconds());

    // A rename that fails takes its temporary with it.
    std::filesystem::create_directories(data / "busy/inside");
    // A file cannot be renamed over a folder, so this write fails at its last step, when the
    // temporary already exists.
    EXPECT_ANY_THROW(WriteFileAtomic(data / "busy", "x"));
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(data.Path()))
        names.push_back(entry.path().filename());
    std::ranges::sort(names);
    // The three links are still there under their own names, and nothing else was left behind.
    EXPECT_EQ(names, (std::vector<std::string>{"busy", "save", "save.new", "save.new.tmp", "save.tmp"}));
}

TEST(Files, ATemporaryNameIsRandomInEachOfItsDigits)
{
    std::set<char> lastDigits;
    for (int draw = 0; draw < 300; ++draw) {
        const std::string name = TemporaryName("save");
        EXPECT_TRUE(IsTemporaryName(name)) << name;
        EXPECT_EQ(name.size(), 4 + TemporarySuffixBytes);
        // The last random character stands just before the four of ".tmp", hence size - 5.
        lastDigits.insert(name[name.size() - 5]);
    }
    // More than 20 different characters rules out a fixed last place, and also plain decimal or
    // hexadecimal digits.
    EXPECT_GT(lastDigits.size(), 20U);
    // In turn: no suffix, no random part, seven characters instead of eight, capitals, nothing
    // before the suffix, text after it, and a dash for the first dot.
    for (const char* other : {"save", "save.tmp", "save.1234567.tmp", "save.ABCDEFGH.tmp", ".12345678.tmp",
                              "save.12345678.tmp.bak", "save-12345678.tmp"})
        EXPECT_FALSE(IsTemporaryName(other)) << other;
}

TEST(Files, AFolderInsideIsNeverALinkAndStaysTheOneOpened)
{
    namespace fs = std::filesystem;
    const Testing::TempFolder data;
    const Testing::TempFolder elsewhere;
    WriteFileAtomic(elsewhere / "kept", "untouched");
    // Taken before the links are planted, to be compared with the folder's contents at the end.
    const auto before = Testing::Contents(elsewhere.Path());
    fs::create_directory_symlink(elsewhere.Path(), data / "linked");
    fs::create_directory_symlink(elsewhere / "gone", data / "dangling");
    WriteFileAtomic(data / "file", "not a folder");
    // A link is refused whether its target exists or not, and so is a plain file.
    for (const char* name : {"linked", "dangling", "file"})
        EXPECT_FALSE(Folder::Inside(data.Path(), name)) << name;

    const std::optional<Folder> made = Folder::Inside(data.Path(), "made");
    ASSERT_TRUE(made);
    made->Write("one", "1");
    // This name has the form of a temporary, so the cleanup removes it. The link below has that
    // form too, but must stay.
    made->Write("cut off.x7k2m9q0.tmp", "");
    fs::create_symlink(elsewhere / "kept", data / "made/link.abcdefgh.tmp");
    made->RemoveStaleTemporaries();
    EXPECT_EQ(made->Files().size(), 1U) << "the link is no file of its";
    EXPECT_TRUE(fs::is_symlink(data / "made/link.abcdefgh.tmp"));

    // A link put in its place meanwhile leads nowhere that it writes or removes.
    fs::rename(data / "made", data / "moved");
    // The path now leads elsewhere, while the opened Folder still means the one that was moved:
    // "two" has to arrive in moved.
    fs::create_directory_symlink(elsewhere.Path(), data / "made");
    made->Write("two", "2");
    EXPECT_TRUE(made->Remove("one"));
    // "kept" exists only behind the link, so finding nothing to remove shows that the link was not
    // followed.
    EXPECT_FALSE(made->Remove("kept"));
    EXPECT_EQ(ReadTextFile(data / "moved/two"), "2");
    EXPECT_FALSE(fs::exists(data / "moved/one"));
    EXPECT_EQ(Testing::Contents(elsewhere.Path()), before);
}

TEST(Files, AReadWithALimitStopsPastIt)
{
    const Testing::TempFolder folder;
    const std::string endless = folder / "endless";
    WriteFileAtomic(endless, "");
    ASSERT_EQ(truncate(endless.c_str(), off_t{1} << 40), 0); // a terabyte that takes no room
    // The limit is one megabyte, so the read has to give up early instead of taking in the whole
    // file.
    EXPECT_FALSE(ReadFileWithin(endless, 1 << 20));
    WriteFileAtomic(folder / "three", "abc");
    // The limit itself is allowed: three bytes pass a limit of 3 and fail a limit of 2.
    EXPECT_EQ(ReadFileWithin(folder / "three", 3), (Bytes{'a', 'b', 'c'}));
    EXPECT_FALSE(ReadFileWithin(folder / "three", 2));
    // A missing file throws, which keeps it apart from one that is too long.
    EXPECT_ANY_THROW(ReadFileWithin(folder / "missing", 2));
}

} // namespace

/*
 * Checks small helpers for numbers, texts, dates, callbacks, digests and XML, mainly at the edges
 * where they refuse input or treat it in a special way. Each group stands alone, except that the
 * cipher tests change a shared key and put it back. The date tests build their days with At, and
 * the XML tests use Shelf, a record that describes its own fields.
 */
#include "Support.h"
#include "framework/util/Calls.h"
#include "framework/util/MU.h"
#include "framework/util/Md5Utils.h"
#include "framework/util/SharedCallback.h"
#include "framework/util/Texts.h"
#include "framework/util/TimeUtils.h"
#include "framework/xml/XmlUtils.h"
#include "support/Restore.h"
#include "support/TempFolder.h"

using namespace Base;
using namespace Dravik;

namespace {

// When the bounds are reversed, the lower one wins. ClampL leaves out the upper bound, ClampR the
// lower one and ClampLR both, so 10 becomes 9 and 0 becomes 1.
static_assert(MU::Clamp(5, 7, 3) == 7 && MU::ClampL(10, 0, 10) == 9 && MU::ClampR(0, 0, 10) == 1);
static_assert(MU::ClampLR(0, 0, 10) == 1 && MU::ClampLR(10, 0, 10) == 9);
// SetMin raises a value to the given floor, and SetMax lowers it to the given ceiling.
static_assert(MU::SetMin(-3, 0) == 0 && MU::SetMax(12.5f, 10) == 10);

TEST(Texts, CellsAreSplitStrictly)
{
    // Each character of the second argument is a separator of its own, and blanks around a number
    // are accepted.
    EXPECT_EQ(FC::SplitToIntArray("3& -7|+12", "&|"), (std::vector{3, -7, 12}));
    EXPECT_TRUE(FC::SplitToIntArray("", "&").empty());
    // An empty text gives no cells, but an empty cell between or after separators is an error.
    for (const char* cell : {"3x", "1&&2", "1&", " ", "+-1", "2147483648", "1.5"})
        EXPECT_THROW(FC::SplitToIntList(cell, "&"), Error) << cell;
    // ParseInt accepts surrounding blanks, while TryParseInt below refuses them.
    EXPECT_EQ(FC::ParseInt(" +7\t"), 7);
    const std::pair<const char*, std::optional<int>> numbers[] = {
        {"12", 12},
        {"+12", 12},
        {"-2147483648", INT32_MIN},
        {"+-1", std::nullopt},
        {"--1", std::nullopt},
        {" 1", std::nullopt},
        {"1 ", std::nullopt},
        {"", std::nullopt},
        {"+", std::nullopt},
        {"2147483648", std::nullopt},
    };
    for (const auto& [text, number] : numbers)
        EXPECT_EQ(FC::TryParseInt(text), number) << text;
    // The flag drops empty parts. No parts at all give no text, which differs from an empty text.
    EXPECT_EQ(FC::Combine({"a", "", "b"}, ',', true), "a,b");
    EXPECT_EQ(FC::Combine({"a", "", "b"}, ',', false), "a,,b");
    EXPECT_EQ(FC::Combine({}, ',', false), std::nullopt);
    // The message is passed on as it is, so braces in it are not taken for a format.
    EXPECT_FAILS(FC::Assert(false, [] { return "a {brace}"; }), "a {brace}");
}

TEST(Texts, RelativePaths)
{
    // Each row is base, full path and expected result. Folders are compared whole and without
    // regard to case, so a\bc is not inside a\b; another drive gives back the full path.
    const std::array<const char*, 3> cases[] = {
        {R"(C:\a\b)", R"(C:\a\c\d.txt)", R"(..\c\d.txt)"}, {R"(C:\a\b)", R"(C:\a\bc\d.txt)", R"(..\bc\d.txt)"},
        {R"(C:\a\b\)", R"(c:\A\b\d.txt)", "d.txt"},        {R"(C:\a\b)", R"(C:\a\x\..\b)", R"(.\)"},
        {R"(C:\a\b)", R"(D:\a\b)", R"(D:\a\b)"},           {R"(C:\a\b\c)", R"(C:\a)", R"(..\..\)"},
        {"here", "there/file", R"(..\there\file)"},
    };
    for (const auto& [base, full, relative] : cases)
        EXPECT_EQ(FC::GetRelativePath(base, full), relative);
    EXPECT_FAILS(FC::GetRelativePath("", "x"), "missing argument: strBasePath");
}

// Day 1 is a Monday.
DateTime At(int day, int hour, int minute = 0)
{
    return DateTime::FromDate(2024, 1, day, hour, minute);
}

TEST(TimeUtils, DaysChangeAtTheGivenTime)
{
    using namespace TimeUtils;
    EXPECT_TRUE(IsDifferentDay_5OClock(At(1, 4, 59), At(1, 5)));
    EXPECT_FALSE(IsDifferentDay_5OClock(At(1, 5), At(2, 4, 59)));
    EXPECT_TRUE(IsDifferentDay_OnClock(At(1, 4, 29), At(1, 4, 30), 4, 30));
    EXPECT_TRUE(IsDifferentDay_0Oclock(DateTime{}, At(1, 0)));
    EXPECT_TRUE(IsSameDay_0Clock(At(1, 0), At(1, 23, 59)));
    // The sign follows the order of the arguments, and the days turn at midnight: two hours apart
    // is still -1.
    EXPECT_EQ(DaysBetweenTwoDateTime(At(2, 1), At(1, 23), 0), -1);
    // With days turning at 5:00, 1:00 on the second still belongs to the first.
    EXPECT_EQ(DaysBetweenTwoDateTime(At(1, 23), At(2, 1), 5), 0);
    EXPECT_EQ(TodayLeftTime(At(1, 18, 30)), TimeSpan::FromSeconds(5.5 * 3600));
}

TEST(TimeUtils, WeeksBeginOnMonday)
{
    using namespace TimeUtils;
    EXPECT_TRUE(IsDifferentWeek(At(7, 12), At(8, 0), 0));
    EXPECT_FALSE(IsDifferentWeek(At(8, 12), At(8, 12), 0));
    EXPECT_FALSE(IsDifferentWeek(At(8, 0), At(14, 23), 0));
    // Monday at 4:00 still belongs to the old week when days turn at 5:00.
    EXPECT_FALSE(IsDifferentWeek(At(7, 12), At(8, 4), 5));
    // With the later time first the answer is false, even though the weeks differ.
    EXPECT_FALSE(IsDifferentWeek(At(9, 0), At(7, 0), 0));
    // Sunday to Monday, 23 hours apart, counts as the same week here, while Friday to Monday below
    // does not.
    EXPECT_TRUE(IsInSameWeek(At(7, 10), At(8, 9)));
    EXPECT_TRUE(IsInSameWeek(At(1, 0), At(7, 0)));
    EXPECT_FALSE(IsInSameWeek(At(5, 0), At(8, 0)));
}

TEST(SharedCallback, CopiesShareTheirCapturesAndACallOutlivesItsOwnReplacement)
{
    SharedCallback<int()> count;
    // An empty callback can be called and returns a default value.
    EXPECT_EQ(count(), 0);
    count = [n = 0]() mutable { return ++n; };
    const SharedCallback<int()> copy = count;
    EXPECT_EQ(count(), 1);
    EXPECT_EQ(copy(), 2);
    EXPECT_TRUE(copy == count);
    // Callbacks are equal when they share one function, not when they return the same result.
    EXPECT_FALSE(copy == SharedCallback<int()>([] { return 2; }));

    SharedCallback<void()> once;
    auto held = std::make_shared<int>(7);
    int seen = 0;
    once = [&once, &seen, held] {
        once = nullptr;
        seen = *held;
    };
    // The capture is now the sole owner of the 7. The callback replaces itself before reading it,
    // so the running call must hold on to the old function.
    held.reset();
    once();
    EXPECT_EQ(seen, 7);
    EXPECT_FALSE(once);

    // Wrapping an empty function or a null pointer gives an empty callback instead of one that
    // fails when called.
    EXPECT_FALSE(SharedCallback<void()>(std::function<void()>()));
    EXPECT_FALSE(SharedCallback<void()>(static_cast<void (*)()>(nullptr)));
    const SharedCallback<bool(int)> wrapped(std::function<bool(int)>([](int v) { return v > 1; }));
    EXPECT_TRUE(wrapped(2));
}

TEST(Md5Utils, KnownDigests)
{
    // MD5 writes each digest byte in decimal without padding: 90 01 50 in hex becomes 144, 1 and
    // 80, hence "144180". MD5Hex gives the usual form.
    EXPECT_EQ(Md5Utils::MD5("abc"), "14418015260210791762141506312540225127114");
    EXPECT_EQ(Md5Utils::MD5Hex(""), "d41d8cd98f00b204e9800998ecf8427e");
}

TEST(XmlUtils, TheCipherNeedsItsKey)
{
    // The key is shared by the whole process, so it is put back when the test ends.
    const Testing::Restored<std::string> key{XmlUtils::KeyCode()};
    XmlUtils::KeyCode().clear();
    EXPECT_THROW(XmlUtils::Encrypt("text"), Error);
    XmlUtils::KeyCode() = std::string(32, 'k');
    EXPECT_EQ(XmlUtils::Encrypt("text"), "7LXvxFeIiFEJTAR80/fK9g==");
    // The lengths are 0, exactly one block of 16, and 36 bytes, which need three blocks with
    // padding.
    for (const std::string text : {"", "exactly 16 bytes", "\u4E2D, and enough to fill three blocks"})
        EXPECT_EQ(XmlUtils::Decrypt(XmlUtils::Encrypt(text)), text);
    EXPECT_THROW(XmlUtils::Decrypt("not*Base64!!"), Error);
    const std::string secret = XmlUtils::Encrypt("text");
    XmlUtils::KeyCode()[0] = 'x';
    EXPECT_THROW(XmlUtils::Decrypt(secret), Error);
}

struct Shelf {
    static constexpr auto XmlName = "Shelf";
    std::string label;
    float width = 0;
    std::vector<bool> full;
    std::vector<Shelf> below;

    // Floats are compared exactly, so 0.1f has to come back from its text without any loss.
    bool operator==(const Shelf&) const = default;
    // Writing and reading both use this list, so a name changed here no longer matches files
    // already saved.
    void Describe(XmlFields& fields)
    {
        fields.Field("Label", label);
        fields.Field("Width", width);
        fields.Field("Full", full);
        fields.Field("Below", below);
    }
};

TEST(XmlUtils, ObjectsSurviveAFile)
{
    const Testing::TempFolder folder;
    // The label needs escaping, and the inner label is a single blank that must not be trimmed
    // away.
    const Shelf shelf{"<a & b>", 0.1f, {true, false}, {{" ", 2, {}, {}}}};
    XmlUtils::ToXmlAndSave(folder / "shelf.xml", shelf);
    EXPECT_EQ(XmlUtils::ToObjectAndLoad<Shelf>(folder / "shelf.xml"), shelf);
    // Empty text gives no object, while a wrong root, an unclosed element or a bad number throws.
    EXPECT_FALSE(XmlUtils::ToObject<Shelf>(""));
    for (const char* wrong : {"<Table/>", "<Shelf>", "<Shelf><Width>wide</Width></Shelf>"})
        EXPECT_THROW(XmlUtils::ToObject<Shelf>(wrong), Error) << wrong;
}

} // namespace

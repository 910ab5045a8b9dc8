/*
 * Follows a text from its marked-up source to a fitted label. The first tests need no scene: they
 * turn markup into styled characters and let `Paragraph` break those into lines. The others show a
 * `Text` on the fixture's canvas and check its size, its missing glyphs and its link to
 * `Localization`, whose locale and text source are shared by the whole process.
 */
#include "WidgetTest.h"
#include "base/ScopeExit.h"

#include "engine/ui/Localization.h"
#include "engine/ui/Text.h"

namespace Engine {
namespace {

using TextTest = WidgetTest;

TEST(Markup, AppliesKnownTagsAndLeavesTheRestAsText)
{
    // A closing tag with nothing to close is dropped, but a colour that cannot be read leaves its
    // tag in the text.
    EXPECT_EQ(StripMarkup("a<b>b</b> 1<2 <x> <<b>c</color> <color=nope>"), "ab 1<2 <x> <c <color=nope>");
    EXPECT_EQ(StripMarkup("cut \xe4\xb8"), "cut \uFFFD");
    EXPECT_EQ(ParseMarkup("<b>", false).size(), 3U);

    const auto chars = ParseMarkup("<color=#ff0000>a<b><color=#FF>b</color>c</b></color>d", true);
    ASSERT_EQ(chars.size(), 4U);
    // `#FF` still counts as a tag and gives black. It nests, so its closing tag returns to the red
    // outside.
    EXPECT_EQ(chars[1].color, Color::Black);
    EXPECT_EQ(chars[2].color, (Color{1, 0, 0, 1}));
    EXPECT_TRUE(!chars[0].bold && chars[2].bold && !chars[3].bold && !chars[3].color);
}

TEST(Paragraph, BreaksAtSpacesAndBetweenIdeographsButNotBeforeTheirPunctuation)
{
    // The limit is 4 and a character is 1 wide. In "ab c de" the space at the break belongs to
    // neither line, giving 4 and 2. A full stop may not begin a line, so it takes the ideograph
    // before it along: 3 and 2 instead of 4 and 1. A word longer than the line is split, and an
    // empty text has no lines.
    const std::pair<const char*, std::vector<size_t>> cases[] = {
        {"ab c de", {4, 2}},    {"a\n\nb", {1, 0, 1}}, {"一二三四五", {4, 1}},
        {"一二三四。", {3, 2}}, {"abcdef", {4, 2}},    {"", {}},
    };
    for (const auto& [text, lengths] : cases) {
        std::vector<Paragraph::Line> lines;
        Paragraph(
            ParseMarkup(text, true), [](const StyledChar&) { return 1.0f; }, "en")
            .Break(4, lines);
        std::vector<size_t> found;
        for (const Paragraph::Line& line : lines)
            found.push_back(line.end - line.begin);
        EXPECT_EQ(found, lengths) << text;
    }
}

TEST_F(TextTest, ShrinksBeforeItSplitsAWordAndReportsWhatStillDoesNotFit)
{
    Show("{Rect: {size: [120, 60]}, Text: {size: 24, text: Gold}}");
    Text& text = On<Text>("Root");
    EXPECT_EQ(text.FittedSize(), 24);

    text.SetText("Einstellungen");
    EXPECT_LT(text.FittedSize(), 24);
    EXPECT_FALSE(text.Overflows());

    // Even at the smallest size this word is too wide, so the fitting stops there and reports the
    // overflow.
    text.SetText("Geschwindigkeitsbegrenzung");
    EXPECT_EQ(text.FittedSize(), text.style.minSize);
    EXPECT_TRUE(text.Overflows());
}

TEST_F(TextTest, KnowsWhichCharactersItCannotDraw)
{
    Show("Text: {text: \"器官 きかん орган їжак ґ ñ\\n\\U0010FFF0\\U0010FFF0\"}");
    // The character occurs twice but is listed once, and the line break is not counted as missing.
    EXPECT_EQ(On<Text>("Root").MissingGlyphs(), U"\U0010FFF0");
}

TEST_F(TextTest, ALabelFollowsTheLanguageWhileHiddenUntilCodeSetsItsText)
{
    Localization& localization = Localization::I();
    // Puts the shared locale and source back when the test returns, or later tests would get its
    // texts.
    const ScopeExit restore([&localization] {
        localization.SetLocale("en");
        localization.SetTextSource({});
    });
    localization.SetTextSource([&](const std::string& key) { return key + "." + localization.Locale(); });
    Show("{active: false, Text: {key: Close}}");
    Text& text = On<Text>("Root");
    EXPECT_EQ(text.Content(), "Close.en");
    localization.SetLocale("uk");
    EXPECT_EQ(text.Content(), "Close.uk");

    // Setting a text directly cuts the tie to the key, so the next change of language leaves it
    // alone.
    text.SetText("42");
    localization.SetLocale("en");
    EXPECT_EQ(text.Content(), "42");
}

} // namespace
} // namespace Engine

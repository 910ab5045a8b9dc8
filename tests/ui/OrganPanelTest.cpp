/*
 * Checks the panel that describes an organ: how values are written, which warnings it shows, and
 * whether its texts fit and scroll in each language. Some tests place the panel at a given size
 * and fill it from a table row or from a created organ. Layout is rebuilt before anything is
 * measured. Tests that change the language restore it through LanguageRestorer, as the setting and
 * the locale outlive the panel.
 */
#include "InterfaceTest.h"

#include "base/ScopeExit.h"
#include "data/CsvManager.h"
#include "data/rows/NodeRows.h"
#include "data/text/LanguageCodes.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Localization.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/layout/LayoutGroup.h"
#include "nodegraph/SkillNodeFactory.h"
#include "progress/saves/GameData.h"
#include "progress/saves/GameDataManager.h"
#include "ui/UIExt.h"
#include "ui/info/ItemSkillnodeProperty.h"
#include "ui/info/NumberText.h"
#include "ui/info/SkillNodeInfoUnit.h"

namespace Velmora {

namespace {

// What gives the settings and the interface back the language spoken now.
auto LanguageRestorer()
{
    // The language is captured when LanguageRestorer is called, so the call must come before the
    // first change. The setting goes back first, because CurrentLangCode is asked for the locale
    // after it.
    return [language = GameData::I().GameLanguage] {
        GameData::I().GameLanguage = language;
        Localization::I().SetLocale(GameDataManager::CurrentLangCode());
    };
}

using OrganPanelTest = InterfaceTest;

TEST_F(OrganPanelTest, ValuesAreFlooredAndShownInTheirUnits)
{
    auto& line = Place<ItemSkillnodeProperty>("extends: ui/organs/StateUnit");
    // A copy, so the changes made for each case do not reach the table.
    CsvSkillNodeProperty row = Require(CsvManager::I().GetCsvSkillNodeProperty("damage_sum"));
    using enum EnumPropertyUnit;
    struct Case {
        EnumPropertyUnit unit;
        bool percent;
        int precision;
        float value;
        const char* expected; // empty for the infinity sign
    };
    // Plain values are floored: 2.678 becomes 2.6 and -1.25 becomes -2. Percents are rounded: 12.5
    // without decimals becomes 13. A frequency is given in thousandths, so 1500 is 1.5, and an
    // interval of 400 ms is 1000 / 400 = 2.5 times a second. Both 999 and an interval of 0 show
    // the infinity sign.
    for (const Case& c : {Case{undefine, true, 1, 0.125f, "12.5"},
                          {undefine, true, 0, 0.125f, "13"},
                          {undefine, false, 1, 2.678f, "2.6"},
                          {undefine, false, 1, 0.7f, "0.7"},
                          {undefine, false, 0, -1.25f, "-2"},
                          {undefine, false, 1, 2.5e9f, "2.5B"},
                          {undefine, false, 0, 999, ""},
                          {frequency, false, 1, 1500, "1.5"},
                          {Interval, false, 2, 400, "2.5"},
                          {Interval, false, 2, 0, ""}}) {
        row.frproperty_unit = c.unit;
        row.percent = c.percent;
        row.precision = c.precision;
        line.SetInfo(SkillNodeProperty(row, c.value, nullptr));
        EXPECT_EQ(Reading(Node(line, "TextValue")), c.expected) << c.value;
        EXPECT_EQ(Node(line, "InfinitySymbol").IsActive(), *c.expected == '\0') << c.value;
    }
    // A range in milliseconds is shown in seconds, with each end converted by itself; the space
    // before the unit is optional.
    line.SetInfo(RangeInt("duration", "2000~5500", '~'), "duration");
    EXPECT_THAT(Reading(Node(line, "TextValue")), testing::MatchesRegex("2~5.5 ?s"));
    // Neither "-0" nor a floored "-1".
    EXPECT_EQ(NumberText::Fixed(-0.2f, 0), "0");
}

TEST_F(OrganPanelTest, FollowsTheNodesWarningsAndDamageAndKeepsItThroughTheEmptyState)
{
    constexpr int Seeker = 452;
    auto& panel = Place<SkillNodeInfoUnit>("extends: kit/OrganPanel");
    const Ref<SkillNode> node = SkillNodeFactory::I().CreateNode(Seeker, 1, 1);
    node->LastWaveDamageSum = 1200;
    node->AbnormalEffectReason.Add(SkillNodeUnNormalEffectReason::LowDamageEffect);
    node->AbnormalEffectReason.Add(SkillNodeUnNormalEffectReason::LowAtkSpeed);
    panel.SetSkillNode(node.Get());
    // The brackets are texts of their own around the number, hence the bars in the reading.
    EXPECT_THAT(Reading(Node(panel, "TransformInfoParent").Child(1)), testing::EndsWith("(|1200|)"));
    EXPECT_EQ(Reading(Node(panel, "NodeWarningTrans")),
              Localize("效能过低提示") + "|" + Localize("效果器无法激活提示"));

    node->AbnormalEffectReason.Remove(SkillNodeUnNormalEffectReason::LowDamageEffect);
    // A null node only switches to the empty state. The panel still holds the last node, and
    // Refresh shows it again, now with the one warning that is left.
    panel.SetSkillNode(nullptr);
    EXPECT_EQ(Reading(panel.Owner()), Localize("organ.none"));
    panel.Refresh();
    EXPECT_EQ(Reading(Node(panel, "NodeWarningTrans")), Localize("效果器无法激活提示"));
}

TEST_F(OrganPanelTest, EveryOrganFitsANarrowPanelInEveryLanguage)
{
    auto& panel = Place<SkillNodeInfoUnit>("extends: kit/OrganPanel\nRect: {size: [240, 400]}");
    // A set, because the same text can overflow on many organs and need be reported only once.
    OrderedSet<std::string> overflowing;
    const auto inspect = [&] {
        // Overflows measures the laid-out text, so the layout has to follow the new content first.
        RebuildLayout(panel.Owner());
        for (const Ref<Text>& text : panel.Owner().GetAllInChildren<Text>())
            if (text->Overflows())
                overflowing.Add(text->Owner().name + ": " + text->Content());
    };
    const ScopeExit restore(LanguageRestorer());
    for (size_t language = 0; language < LanguageCodes.size(); ++language) {
        GameData::I().GameLanguage = static_cast<GameLanguage>(language);
        Localization::I().SetLocale(GameDataManager::CurrentLangCode());
        for (const auto& [id, row] : CsvManager::I().CsvSkillNodesDic) {
            if (row->quality != SkillNodeRarity::High)
                continue;
            // The panel is filled once from the bare row and once from an organ made of it, as the
            // two can show different texts.
            panel.SetCsvSkillNode(*row);
            inspect();
            panel.SetSkillNode(SkillNodeFactory::I().CreateNode(id, 1, 1).Get());
            inspect();
        }
    }
    for (const std::string& text : overflowing)
        ADD_FAILURE() << text;
}

TEST_F(OrganPanelTest, EachMarkShowsOnlyTowardsMoreLinesAndNeitherCoversOne)
{
    // How far a mark bobs beyond its place, either way.
    constexpr float Bob = 2;
    // What layout may leave over where a list has come to rest.
    constexpr float Slack = 0.5f;
    const ScopeExit restore(LanguageRestorer());
    GameData::I().GameLanguage = GameLanguage::Japanese;
    Localization::I().SetLocale(GameDataManager::CurrentLangCode());
    int overflowing = 0;
    // A reward card at 960 x 540, and the gallery's panel.
    for (const Vector2 size : {Vector2{296, 398}, Vector2{392, 344}}) {
        auto& panel =
            Place<SkillNodeInfoUnit>(fmt::format("extends: kit/OrganPanel\nRect: {{size: [{}, {}]}}", size.x, size.y));
        ScrollView& scroll = Require(Node(panel, "ScrollRect").Get<ScrollView>());
        const auto inspect = [&](const std::string& what) {
            RebuildLayout(panel.Owner());
            // Where all lines fit there is nothing to scroll, and the marks are not checked.
            if (!UIExt::VerticalOverflow(scroll))
                return;
            ++overflowing;
            // 1 is the top of the list and 0 its end.
            for (const float position : {1.0f, 0.0f}) {
                scroll.SetNormalizedPosition(Axis::Vertical, position);
                RebuildLayout(panel.Owner());
                // The marks are judged after a frame, when they have had the chance to follow the
                // new position.
                Play();
                const Rect view = scroll.Viewport().WorldBounds();
                // Slack is in the panel's units, while bounds are in world units. A view 400 high
                // that spans 4 world units turns 0.5 into 0.005.
                const float slack = Slack * view.height / scroll.Viewport().Height();
                // What is drawn of the list, past the padding at its ends.
                float highest = view.YMin();
                // Each extreme starts at the opposite edge of the view, so a list that draws
                // nothing would count as reaching past neither.
                float lowest = view.YMax();
                for (const Ref<Graphic>& graphic : scroll.Content().Owner().GetAllInChildren<Graphic>()) {
                    highest = std::max(highest, graphic->RectTrans().WorldBounds().YMax());
                    lowest = std::min(lowest, graphic->RectTrans().WorldBounds().YMin());
                }
                // A mark must be shown exactly when something drawn lies beyond its edge. At the
                // top that leaves only MoreBelow, at the end only MoreAbove.
                for (const auto& [name, shown] : {std::pair{"MoreAbove", highest > view.YMax() + slack},
                                                  {"MoreBelow", lowest < view.YMin() - slack}}) {
                    const RectTransform& hint = RectTransform::Of(Node(panel, name));
                    EXPECT_EQ(hint.Owner().IsActiveInHierarchy(), shown) << what << " at " << position << ": " << name;
                    Rect mark = hint.WorldBounds();
                    // The bob is converted to world units by the mark's own height. The rectangle
                    // is then widened by it below and above, so the check covers the whole way
                    // that the mark moves.
                    const float bob = mark.height * Bob / hint.Height();
                    mark.y -= bob;
                    mark.height += 2 * bob;
                    EXPECT_FALSE(mark.Overlaps(view)) << what << ": " << name << " reaches into the view";
                }
                // At either end of the scroll the outermost line must lie fully inside the view,
                // or it could not be read at all.
                if (position == 0) {
                    EXPECT_GE(lowest, view.YMin() - slack) << what << ": the last line is cut off at the end";
                } else {
                    EXPECT_LE(highest, view.YMax() + slack) << what << ": the first line is cut off at the top";
                }
            }
        };
        // Goes through the whole table, not just one rarity, with each organ as a row and as a
        // created node.
        for (const auto& [id, row] : CsvManager::I().CsvSkillNodesDic) {
            panel.SetCsvSkillNode(*row);
            inspect(fmt::format("{} as a row", id));
            panel.SetSkillNode(SkillNodeFactory::I().CreateNode(id, 1, 1).Get());
            inspect(fmt::format("{} as an organ", id));
        }
    }
    // If no panel overflowed, inspect would have returned early each time and the test would have
    // checked nothing.
    EXPECT_GT(overflowing, 0);
}

} // namespace

} // namespace Velmora

/*
 * Places single widgets from templates, some written inline, and checks how they react to taps,
 * new contents and scroll positions. Most tests set a state, act once and compare the visible text
 * or one number. The long list needs helper classes, because its base is a template that leaves
 * the pool and the filling of cells to the derived class. Paging and segment crossing are plain
 * logic and run without the interface fixture.
 */
#include "InterfaceTest.h"

#include "base/ScopeExit.h"
#include "engine/render/text/Font.h"
#include "engine/scene/BehaviourRegistry.h"
#include "engine/ui/Localization.h"
#include "ui/audio/SoundEffectPlayer.h"
#include "ui/hud/Line2D.h"
#include "ui/widgets/GeneralBottomBtns.h"
#include "ui/widgets/PageUpDown.h"
#include "ui/widgets/VelmoraButton.h"
#include "ui/widgets/VerticalInfinityScroll.h"
#include "ui/widgets/VolumeBar.h"

namespace Velmora {

namespace {

using WidgetsTest = InterfaceTest;

TEST_F(WidgetsTest, ABarActionMayChangeTheBar)
{
    auto& bar = Place<GeneralBottomBtns>("extends: kit/BottomBar");
    // At 64 characters the word does not fit a string's inline buffer, so the captured copy lives
    // on the heap. The action reads it after Show has replaced the bar's actions, which fails
    // visibly if the running action was destroyed with them.
    const std::string word(64, 'w');
    std::string ran;
    // Return is offered twice and the later action wins, so "first" is not what the tap leaves
    // behind.
    bar.Show({{BottomBtnType::Return, [&] { ran = "first"; }},
              {BottomBtnType::Return, [&bar, &ran, word] {
                   // The value 99 matches no button and must add nothing to the bar.
                   bar.Show({{BottomBtnType::GiveUp, {}}, {static_cast<BottomBtnType>(99), {}}});
                   ran = word;
               }}});
    // The number is set before the give-up button is offered, and must still be there when the
    // button appears.
    bar.SetGiveUpCellNum(35);
    Tap(Node(bar, "MobileReturn"));
    EXPECT_EQ(ran, word);
    EXPECT_EQ(Reading(bar.Owner()), "Give up|35");
}

TEST_F(WidgetsTest, TheBarShowsOnlyWhatIsOfferedAndAClickRunsItOnceWithItsSound)
{
    auto& bar = Place<GeneralBottomBtns>("extends: kit/BottomBar");
    int confirmed = 0;
    bar.Show({{BottomBtnType::Confirm, [&] { ++confirmed; }}, {BottomBtnType::Pause, {}}});
    bar.Show({});
    EXPECT_EQ(Reading(bar.Owner()), "");
    // Confirm is offered for the second time. If the earlier listener had survived, one tap would
    // count two.
    bar.Show({{BottomBtnType::Confirm, [&] { ++confirmed; }}});
    EXPECT_EQ(Reading(bar.Owner()), Localize("bar.Confirm"));
    Tap(Node(bar, "MobileConfirm"));
    EXPECT_EQ(confirmed, 1);
    EXPECT_EQ(ObjectPool<SoundEffectPlayer>::I().countActive(), 1);
}

TEST_F(WidgetsTest, ATapAnywhereOnAVolumeStepChoosesIt)
{
    auto& bar = Place<VolumeBar>("extends: kit/VolumeBar");
    for (const float across : {0.2f, 0.8f}) {
        // Starts from another value each time, so that the second tap also has to make a change.
        // The button at index 2 stands for step 3.
        bar.SetValue(9);
        Tap(bar.Btns[2]->Owner(), across);
        EXPECT_EQ(bar.Value, 3);
    }
}

TEST_F(WidgetsTest, LabelsTakeTheFontOfTheLanguage)
{
    const auto& label = Place<Text>("extends: kit/Label");
    const Ref<Font> english = label.style.font;
    // The locale is global, so the old one is stored by value and set again when the test leaves
    // its scope.
    const ScopeExit restore([locale = Localization::I().Locale()] { Localization::I().SetLocale(locale); });
    Localization::I().SetLocale("ja");
    EXPECT_NE(label.style.font.Get(), english.Get());
    Localization::I().SetLocale("en");
    EXPECT_EQ(label.style.font.Get(), english.Get());
}

TEST_F(WidgetsTest, ScrollsJustFarEnoughToShowAnEntry)
{
    auto& scroll = Place<ScrollView>(R"(
extends: kit/ScrollList
with: {spacing: 0, padding: 0}
Rect: {size: [100, 150]}
children:
  Content:
    children: {A: {Rect: {height: 100}}, B: {Rect: {height: 100}}, C: {Rect: {height: 100}}}
)");
    // The view is 150 high, the content 300, the margin 10, and each step starts where the last
    // one ended. B ends at 200, so the offset becomes 200 + 10 - 150 = 60. C would need 160 but is
    // held at the maximum of 150. Coming back up, B's top at 100 less the margin gives 90, and A's
    // -10 is held at 0.
    for (const auto& [entry, expected] :
         {std::pair{"A", 0.0f}, {"B", 60.0f}, {"C", 150.0f}, {"B", 90.0f}, {"A", 0.0f}}) {
        UIExt::MakeSureScrollShowContentVertical(scroll, Node(scroll, entry), 10);
        EXPECT_NEAR(scroll.Content().AnchoredPosition().y, expected, 0.01f) << entry;
    }
}

class Cell final : public Behaviour, public IPoolItem {};

class NumberList final : public VerticalInfinityScroll<Cell, int> {
public:
    // Created on first use, because its parent comes from ContentRect, which is not available
    // while the members are constructed.
    PrefabPool<Cell, SceneObject>& Pool() override
    {
        if (!m_pool)
            m_pool.emplace(ContentRect->Owner());
        return *m_pool;
    }
    // Cells come back from the pool with their text component, so it is looked up before one is
    // added.
    void SetData(Cell& view, const int& data) override { view.Owner().GetOrAdd<Text>().SetText(std::to_string(data)); }

private:
    struct Labels final : PrefabPool<Cell, SceneObject> {
        using PrefabPool::PrefabPool;
        PoolItem<Cell> CreateNewOne() override { return &SceneObject::Create("Label", ParentTrans())->Add<Cell>(); }
    };
    std::optional<Labels> m_pool;
};

TEST_F(WidgetsTest, ALongListKeepsItsNumberingAfterJumpsPastBothEnds)
{
    // The template below names this type, so it has to be registered before the template is
    // placed.
    BehaviourRegistry::I().Add<NumberList>("NumberList");
    auto& list = Place<NumberList>(R"(
Rect: {size: [200, 150]}
ScrollView: {Content: FakeContentRect}
NumberList: {ScrollRect: ., ViewPortRect: ., ItemHeight: 100, HorizentalNum: 2}
children:
  FakeContentRect: {Rect: {anchor: top-stretch}}
  ContentRect: {Rect: {anchor: top-stretch}, Grid: {cell: [100, 100], columns: 2}}
)");
    list.Setup({0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
    // Eleven numbers in two columns make six rows of 100.
    EXPECT_EQ(list.FakeContentRect->Height(), 600);
    // Three rows are kept for a view of 150. At 120 the first is row 1, so the numbers start at 2.
    // At 900 the first row is held at 3, which shows 6 to 10 with the last place empty, and at
    // -500 it is held at 0.
    for (const auto& [y, expected] : {std::pair{120.0f, "2|3|4|5|6|7"},
                                      {900.0f, "6|7|8|9|10"},
                                      {-500.0f, "0|1|2|3|4|5"},
                                      {220.0f, "4|5|6|7|8|9"}}) {
        list.FakeContentRect->SetAnchoredPosition({0, y});
        list.ScrollRect->OnValueChanged({});
        EXPECT_EQ(Reading(list.Owner()), expected) << y;
    }
}

TEST(PageUpDownTest, StopsOrWrapsAtTheEndsAndFindsItsWayFromAnUnknownValue)
{
    int calls = 0;
    PageUpDown<int> pages(
        {10, 20, 30}, [&](int) { ++calls; }, false, 30);
    pages.PageUp();
    // One call in all, counting construction and the step that could go no further than 30.
    EXPECT_EQ(calls, 1);
    pages.Loop = true;
    pages.PageUp();
    EXPECT_EQ(pages.CurrentContent, 10);
    // The value 99 is not in the list; paging down from it must still land on an entry.
    pages.SetCurrentContent(99);
    pages.PageDown();
    EXPECT_EQ(pages.CurrentContent, 20);
}

TEST(Line2DTest, TellsHowTwoSegmentsMeet)
{
    const Line2D edge({100, 0}, {100, 50});
    Vector2 point;
    // The edge runs along x = 100 from 0 to 50. This line passes it at 20; the next one merely
    // ends on it, which counts as a crossing. The third would pass at 70, beyond the edge, and the
    // last lies along it.
    EXPECT_EQ(edge.Intersection({0, 0}, {200, 40}, point), Line2D::CROSS);
    EXPECT_EQ(point, (Vector2{100, 20}));
    EXPECT_EQ(edge.Intersection({0, 10}, {100, 10}, point), Line2D::CROSS);
    EXPECT_EQ(edge.Intersection({0, 0}, {200, 140}, point), Line2D::NOT_CROSS);
    EXPECT_EQ(edge.Intersection({100, 20}, {100, 90}, point), Line2D::COLINE);
}

} // namespace

} // namespace Velmora

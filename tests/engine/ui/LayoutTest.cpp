/*
 * Checks where widgets land on a canvas of 960x540 units. The tests build a tree from YAML and
 * compare its places as "x,y widthxheight", in screen pixels counted from the bottom left, while
 * anchored positions are read from the RectTransform. They cover plain rectangles, a change of
 * screen size, copies, rows, and nested columns and grids.
 */
#include "WidgetTest.h"

#include "engine/ui/Text.h"
#include "engine/ui/layout/LayoutGroup.h"

namespace Engine {
namespace {

using LayoutTest = WidgetTest;

TEST_F(LayoutTest, TerseRectanglesLandWhereTheySay)
{
    // For top-right with a margin of 16, x is 960 - 16 - 100 = 844 and y is 540 - 16 - 40 = 484.
    // Four margins go left, top, right, bottom.
    const std::pair<const char*, const char*> cases[] = {
        {"{}", "0,0 960x540"},
        {"{size: [100, 40], pos: [10, 20]}", "440,270 100x40"},
        {"{height: 40, margin: [30, 0]}", "30,250 900x40"},
        {"{anchor: top-right, size: [100, 40], margin: 16}", "844,484 100x40"},
        {"{anchor: bottom-left, size: 44, margin: [8, 4]}", "8,4 44x44"},
        {"{anchor: stretch, margin: [1, 2, 3, 4], pivot: top-left}", "1,4 956x534"},
        {"{anchor: top-stretch, height: 50, margin: 10}", "10,480 940x50"},
        {"{anchor: [0.5, 0, 1, 0.5]}", "480,0 480x270"},
        {"{anchor: left, pivot: center, size: 20}", "-10,260 20x20"},
    };
    for (const auto& [rect, place] : cases) {
        SceneObject& root = Show(std::string("Rect: ") + rect);
        EXPECT_EQ(PlaceOf("Root"), place) << rect;
        // The next case looks up "Root" by name again, so this one has to be gone.
        root.DestroyNow();
    }
    EXPECT_THROW(Show("Rect: {anchor: top-lfet}"), Error);
}

TEST_F(LayoutTest, AScreenMadeWithoutAParentFillsTheCanvasAndFollowsItsSize)
{
    const Ref<SceneObject> screen = Template::Parse(R"(
        Rect: {}
        children:
          Group:
            children:
              Corner: {active: false, Rect: {anchor: top-right, size: 40}})")
                                        ->Instantiate();
    screen->SetParent(canvas);
    // Taking the canvas as parent keeps the world placement, so the local scale and position are
    // reset to fit it.
    screen->SetLocalScale(1);
    screen->SetLocalPosition({});
    EXPECT_EQ(PlaceOf("Corner"), "920,500 40x40");

    // The canvas now draws at twice the size: 40 becomes 80, and the corner lies at 2520 - 80 and
    // 1080 - 80.
    Screen::SetSize({2520, 1080});
    Step();
    EXPECT_EQ(PlaceOf("Corner"), "2440,1000 80x80");
}

TEST_F(LayoutTest, PositionAndAnchoredPositionAreOneAndSurviveACopy)
{
    SceneObject& root = Show("Rect: {anchor: left, size: 20}");
    root.SetLocalPosition({0, 30});
    // Local positions count from the middle of the parent, anchored ones from its left edge, 480
    // further left.
    EXPECT_EQ(On<RectTransform>("Root").AnchoredPosition(), (Vector2{480, 30}));

    SceneObject::Instantiate(root, canvas)->name = "Copy";
    EXPECT_EQ(PlaceOf("Copy"), PlaceOf("Root"));
}

TEST_F(LayoutTest, ARowSharesWhatIsLeftAndSkipsWhatIsHiddenIgnoredOrDoomed)
{
    Show(R"(
        Rect: {anchor: bottom-left, size: [400, 60]}
        Row: {spacing: 10, padding: 5}
        children:
          Back: {Rect: {}, LayoutItem: {ignore: true}}
          A: {Rect: {size: [50, 20]}}
          Hidden: {active: false, Rect: {size: 500}}
          B: {Rect: {size: [1, 50]}, LayoutItem: {grow: 1}}
          C: {Rect: {size: [30, 50]}})");
    // Of 400, the padding leaves 390; A, C and two gaps take 100, so B grows to 290.
    EXPECT_EQ(PlaceOf("Back"), "0,0 400x60");
    EXPECT_EQ(PlaceOf("A"), "5,20 50x20");
    EXPECT_EQ(PlaceOf("B"), "65,5 290x50");
    EXPECT_EQ(PlaceOf("C"), "365,5 30x50");

    // Destroy() only marks A, yet the row already leaves it out: 390 - 30 - 10 = 350.
    Node("A").Destroy();
    RebuildLayout(Node("Root"));
    EXPECT_EQ(PlaceOf("B"), "5,5 350x50");
}

TEST_F(LayoutTest, NestedFitsSettleInOneFrameWithHeightsFollowingWidths)
{
    Show(R"(
        Rect: {anchor: top-left, width: 130}
        Fit: {height: true}
        Column: {stretch: true, spacing: 4}
        children:
          Words:
            Text: {text: "several words that have to wrap", size: 20}
            Fit: {height: true}
          Icons:
            Grid: {cell: 40, spacing: 5}
            Fit: {height: true}
            children: {A: {Rect: {}}, B: {Rect: {}}, C: {Rect: {}}, D: {Rect: {}}})");
    const Text& words = On<Text>("Words");
    EXPECT_EQ(words.FittedSize(), 20);
    EXPECT_GT(words.RectTrans().Height(), 60);
    // Three cells and two gaps fill the width of 130 exactly, so D wraps, and two rows make 40 + 5
    // + 40 = 85. The 4 is the column's spacing.
    EXPECT_FLOAT_EQ(On<RectTransform>("Root").Height(), words.RectTrans().Height() + 4 + 85);
    EXPECT_EQ(On<RectTransform>("C").AnchoredPosition(), (Vector2{110, -20}));
    EXPECT_EQ(On<RectTransform>("D").AnchoredPosition(), (Vector2{20, -65}));
}

} // namespace
} // namespace Engine

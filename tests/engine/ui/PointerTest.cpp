/*
 * Feeds touches, wheel turns, keys and text into the running UI and checks who hears of them and
 * in what order. The handlers defined here append short words to the shared string `heard`, and a
 * test compares that string with the expected sequence. `Heard()` empties it as it reads, so a
 * check covers just what came since the previous read. Hit testing is checked apart from events,
 * through the names that `HitsAt` lists. `SetUp` registers the two handler types by name, which
 * must come before a template that uses those names is shown.
 */
#include "WidgetTest.h"

#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/TextField.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/pointer/EventSystem.h"
#include "engine/ui/pointer/Raycast.h"

namespace Engine {
namespace {

std::string heard;

// Writes what it is sent to `heard`.
class PointerProbe final : public Button {
public:
    PointerProbe()
    {
        // Clicks come through the button's listener list, not through an override, so this
        // listener is added first and runs before those that a test adds.
        OnClick().Add(this, [this] { Note("click"); });
    }

    void OnPointerEnter(const PointerEvent&) override { Note("enter"); }
    void OnPointerExit(const PointerEvent&) override { Note("exit"); }
    void OnPointerDown(const PointerEvent&) override { Note("down"); }
    void OnPointerUp(const PointerEvent&) override { Note("up"); }

private:
    void Note(const char* event) { heard += fmt::format("{}.{} ", Owner().name, event); }
};

class Dragged final : public Behaviour, public IDragHandler, public IClickTarget {
public:
    void OnBeginDrag(const PointerEvent&) override { heard += "begin "; }
    void OnDrag(const PointerEvent&) override { heard += "drag "; }
    void OnEndDrag(const PointerEvent&) override { heard += "end "; }
    // The operation is appended without a trailing space, and the result is true as long as
    // `heard` holds something afterwards.
    bool RunClickOperation(const std::string& operation) override { return !(heard += operation).empty(); }
};

class PointerTest : public WidgetTest {
protected:
    void SetUp() override
    {
        WidgetTest::SetUp();
        BehaviourRegistry::I().Add<PointerProbe>("PointerProbe");
        BehaviourRegistry::I().Add<Dragged>("Dragged");
        // `heard` outlives a test: the frames that `TearDown` runs, or events a test did not read,
        // can leave words in it.
        heard.clear();
    }

    static std::string Heard() { return std::exchange(heard, {}); }

    // Names the objects under a point in the order the raycast returns them, a space after each
    // one. An empty string means that nothing was hit.
    static std::string HitsAt(Vector2 point)
    {
        std::string names;
        for (const SceneObject* hit : RaycastInterface(point))
            names += hit->name + " ";
        return names;
    }

    void ShowTwoButtons()
    {
        // A covers x from 0 to 100 and B from 200 to 300, so (50, 50) lies on A and (250, 50) on
        // B. Art fills the role of a graphic without a handler: a touch on it has to climb to A.
        Show(R"(
            Rect: {}
            CanvasGroup: {}
            children:
              A: {Rect: {anchor: bottom-left, size: 100}, PointerProbe: {}, children: {Art: {Image: {}}}}
              B: {Rect: {anchor: bottom-left, size: 100, pos: [200, 0]}, PointerProbe: {}})");
    }

    ScrollView& ShowList()
    {
        // The content is 1000 high in a window of 200, which leaves 800 to scroll. Its probe shows
        // whether a drag of the list still ends in a click.
        Show(R"(
            Rect: {anchor: bottom-left, size: 200}
            ScrollView: {}
            children:
              Content: {Rect: {anchor: top-stretch, height: 1000}, PointerProbe: {}})");
        return On<ScrollView>("Root");
    }
};

TEST_F(PointerTest, ATapSendsItsEventsInOrderToTheNearestHandler)
{
    ShowTwoButtons();
    Tap({50, 50});
    EXPECT_EQ(Heard(), "A.enter A.down A.up A.click A.exit ");
}

TEST_F(PointerTest, SlidingOffLosingFocusOrBeingSwitchedOffCancelsTheClick)
{
    ShowTwoButtons();
    Down({50, 50});
    // No move is fed before this release, so one frame has to report the change from A to B as
    // well. The `up` still goes to A, where the press began, and there is no click because the
    // finger is elsewhere.
    Up({250, 50});
    EXPECT_EQ(Heard(), "A.enter A.down A.exit B.enter A.up B.exit ");

    Down({50, 50});
    Input::I().FeedCancel();
    Step();
    EXPECT_EQ(Heard(), "A.enter A.down A.up A.exit ");

    // A button that is not interactable still hears the pointer; the click alone is withheld.
    On<CanvasGroup>("Root").interactable = false;
    Tap({50, 50});
    EXPECT_EQ(Heard(), "A.enter A.down A.up A.exit ");
}

TEST_F(PointerTest, ASecondFingerWaitsForAHeldControlButNotForOneOnNothing)
{
    ShowTwoButtons();
    Down({50, 50});
    // Drops the enter and down of the first finger, so that the next check sees the second finger
    // alone.
    Heard();
    Tap({250, 50}, 1);
    EXPECT_EQ(Heard(), "");
    Up({50, 50});

    // This press lands beside both buttons. It holds no control, so the second finger is served
    // although the first is still down.
    Down({600, 300});
    Tap({250, 50}, 1);
    EXPECT_THAT(Heard(), testing::HasSubstr("B.click"));
}

TEST_F(PointerTest, AButtonMayDestroyItsScreen)
{
    ShowTwoButtons();
    // The probe's own listener has already noted the click when this one destroys the tree. No
    // `A.exit` follows, and the second tap at the same place finds nothing to notify.
    On<PointerProbe>("A").OnClick().Add([this] { Node("Root").DestroyNow(); });
    Tap({50, 50});
    Tap({50, 50});
    EXPECT_EQ(Heard(), "A.enter A.down A.up A.click ");
}

TEST_F(PointerTest, ADragStartsPastTheThresholdEndsThePressAndStaysOutsideTheWindow)
{
    ShowTwoButtons();
    // A has no drag handler, so the drag that starts on it goes to the one on Root.
    Node("Root").Add<Dragged>();
    Down({50, 50});
    Move({55, 50});
    EXPECT_EQ(Heard(), "A.enter A.down ");
    // 5 pixels from the press was too little and 20 is enough. A gets its `up` at the start of the
    // drag, which is why the release later gives no click.
    Move({70, 50});
    Move({-300, 50});
    // The finger comes back from x = -300 in the frame of its release, hence one more enter and
    // drag before the end.
    Up({50, 50});
    EXPECT_EQ(Heard(), "begin A.up drag A.exit drag A.enter drag end A.exit ");
}

TEST_F(PointerTest, HitsComeFrontFirstByCanvasOrderAndAreClippedByMasksAbove)
{
    Show(R"(
        Image: {}
        children:
          Window:
            Rect: {size: 100}
            Mask: {}
            children:
              Raised: {Rect: {size: 400}, Canvas: {sortingOrder: 1}, Image: {}}
          Later: {HitArea: {}, children: {Caption: {Text: {text: x}}}}
          Ghost: {CanvasGroup: {blocksRaycasts: false}, Image: {}})");
    // The centre of the screen is inside Window, and Raised comes first because its canvas sorts
    // above the others, although Later and Ghost follow it in the tree. At x = 600 Raised would
    // still be under the point with its width of 400, but the mask of 100 cuts it off.
    EXPECT_EQ(HitsAt({480, 270}), "Raised Later Root ");
    EXPECT_EQ(HitsAt({600, 270}), "Later Root ");
}

TEST_F(PointerTest, ASmallButtonIsHitBesideItsArtButNotOnItsNeighbour)
{
    Show(R"(
        Button: {}
        children:
          A: {Rect: {anchor: bottom-left, size: 20, pos: [100, 100]}, Button: {}}
          B: {Rect: {anchor: bottom-left, size: 20, pos: [124, 100]}, Button: {}})");
    // A spans x 100 to 120 and B 124 to 144. The point at 92 is 8 pixels outside A and still
    // counts, while 80 is 20 away and falls to Root. In the gap the nearer button wins: 121 is 1
    // pixel from A and 3 from B, and 123 is the reverse.
    const std::pair<Vector2, const char*> cases[] = {
        {{92, 110}, "A"}, {{118, 110}, "A"}, {{121, 125}, "A"}, {{123, 125}, "B"}, {{80, 110}, "Root"}};
    for (const auto& [point, name] : cases)
        EXPECT_THAT(HitsAt(point), testing::StartsWith(name)) << point.x;
}

TEST_F(PointerTest, AButtonGivesIsSelectedAndRunsTheOperationThatItsTemplateNames)
{
    // A has no handler for `Fire` itself; the operation is run by the click target on its parent.
    Show("{Rect: {}, Dragged: {}, children: {A: {Rect: {size: 100}, Button: {onClick: Fire}}}}");
    const Button& button = On<Button>("A");
    Down({480, 270});
    Step(5);
    EXPECT_LT(button.DrawScale(), 1);
    Up({480, 270});
    Step(10);
    EXPECT_EQ(button.DrawScale(), 1);
    EXPECT_EQ(Heard(), "Fire");
    EXPECT_TRUE(button.IsSelected());
    Tap({5, 5});
    EXPECT_EQ(EventSystem::I().Selected(), nullptr);
}

TEST_F(PointerTest, AThrownListCoastsAndAPulledOneSpringsBack)
{
    ScrollView& view = ShowList();
    const auto scrolled = [&] { return view.Content().AnchoredPosition().y; };
    Down({100, 20});
    // Six moves of 20 pixels, one a frame, give the list its speed at the release.
    for (float y = 40; y <= 140; y += 20)
        Move({100, y});
    Up({100, 140});
    const float atRelease = scrolled();
    Step(240);
    EXPECT_GT(scrolled(), atRelease + 100);
    EXPECT_THAT(Heard(), testing::Not(testing::HasSubstr("click")));

    view.ScrollToTop();
    Down({100, 190});
    Move({100, 170});
    Move({100, 70});
    // Pulled down past its top, the list goes below zero but lags behind the finger, which
    // travelled 100 pixels in the last move alone.
    EXPECT_THAT(scrolled(), testing::AllOf(testing::Gt(-100), testing::Lt(-20)));
    Up({100, 70});
    Step(90);
    EXPECT_NEAR(scrolled(), 0, 0.01);
}

TEST_F(PointerTest, TheWheelStopsAtTheEndAndShrunkenContentIsPutBackAtOnce)
{
    ScrollView& view = ShowList();
    std::vector<float> reported;
    view.OnValueChanged.Add([&](Vector2 position) { reported.push_back(position.y); });
    Input::I().FeedMouseMove({100, 100});
    Input::I().FeedWheel({0, -100});
    Step(3);
    // Three frames bring a single report: the first reaches the end, and the other two change
    // nothing.
    EXPECT_THAT(reported, testing::ElementsAre(0));
    // At the end of the list the content reaches up to y = 1000, so this point lies on it but
    // above the window of 200, which clips the hit.
    EXPECT_EQ(HitsAt({100, 300}), "");

    view.Content().SetSize(Axis::Vertical, 50);
    Step();
    // Content shorter than the window rests at the top, 200 - 50 = 150, after one frame and
    // without a spring.
    EXPECT_EQ(PlaceOf("Content"), "0,150 200x50");
}

TEST_F(PointerTest, AToggleFlipsAndAFieldTakesTypingOnlyWhileSelected)
{
    Show(R"(
        Rect: {}
        children:
          Switch: {Rect: {anchor: bottom-left, size: 50}, Toggle: {}, children: {Mark: {}}}
          Field: {Rect: {size: 100}, TextField: {characterLimit: 3}, children: {Label: {Text: {}}}})");
    EXPECT_FALSE(Node("Mark").IsActive());
    // Nothing is selected yet, so this text must not turn up in the field later.
    Input::I().FeedText("lost");
    Tap({20, 20});
    EXPECT_TRUE(On<Toggle>("Switch").IsOn() && Node("Mark").IsActive());

    Tap({480, 270});
    // Four characters meet a limit of three. The limit counts characters, not bytes: the three
    // that are kept take five bytes in UTF-8, and Backspace then removes both bytes of the last
    // one.
    Input::I().FeedText("aїж語");
    Step();
    EXPECT_EQ(On<TextField>("Field").Content(), "aїж");
    Input::I().FeedKey(Key::Backspace, true);
    Step();
    EXPECT_EQ(On<TextField>("Field").Content(), "aї");
}

} // namespace
} // namespace Engine

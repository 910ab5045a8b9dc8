/*
 * Plays drive scripts against a small scene of buttons and captions and checks what they touch,
 * print and report on failure. BuildScene is handed to a Session, a Script plays its lines on that
 * session, and Play turns a thrown Error into text that a test can match. Two tests step the
 * session directly, to see how a frame waits for work on another thread. The scene is global, so
 * it is cleared after each test.
 */
#include "drive/Script.h"

#include "base/Completions.h"
#include "base/Log.h"
#include "base/ScopeExit.h"
#include "drive/NodePath.h"
#include "drive/Session.h"
#include "drive/Sight.h"
#include "engine/render/Camera.h"
#include "engine/scene/BehaviourRegistry.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/WidgetBehaviours.h"
#include "support/ExpectedErrors.h"

#include <gmock/gmock.h>

#include <sstream>
#include <thread>

namespace Drive {
namespace {

using namespace Engine;
using testing::HasSubstr;

// Both rows are named Row, so only an index tells them apart, and the inactive Hidden before them
// is not counted: [1] is the row that says two.
constexpr const char* SceneYaml = R"(
Canvas: {}
children:
  Menu:
    Canvas: {}
    children:
      Open: {Rect: {anchor: top-left, size: [200, 50]}, Button: {}, children: {Caption: {Text: {text: <b>Open</b> it}}}}
      Dead: {Rect: {anchor: top-right, size: 50}, Button: {interactable: false}}
      List:
        Rect: {anchor: bottom-left, size: [100, 300]}
        Column: {}
        children:
          Hidden: {active: false, Rect: {size: 50}}
          A: {name: Row, Rect: {size: 50}, children: {Caption: {Text: {text: one}}}}
          B: {name: Row, Rect: {size: 50}, children: {Caption: {Text: {text: two}}}}
  Dialog: {active: false, Canvas: {sortingOrder: 10}, Image: {}}
)";

void BuildScene()
{
    RegisterWidgetBehaviours(BehaviourRegistry::I());
    SceneObject::Create("Camera")->Add<Camera>();
    SceneObject* root = Template::Parse(SceneYaml)->Instantiate();
    root->FindDeep("Open")->Get<Button>()->OnClick().Add([root] { root->Find("Dialog")->SetActive(true); });
}

class ScriptTest : public testing::Test {
protected:
    void TearDown() override { Scene::I().Clear(); }

    // The failure's message, or nothing.
    std::string Play(const std::string& lines)
    {
        std::istringstream input(lines);
        try {
            script.Run(input, "test");
        } catch (const Error& error) {
            return error.what();
        }
        return "";
    }

    // Order matters: the script is built from the session and the output, and is destroyed before
    // them.
    Session session{{}, BuildScene};
    std::ostringstream output;
    Script script{session, output};
};

TEST_F(ScriptTest, AnAnswerFromAnotherThreadComesInTheNextFrameHoweverLongItTakes)
{
    bool answered = false;
    // The pending work is made on this thread, before the worker starts, so the step below cannot
    // begin without it.
    std::thread worker([pending = PendingWork(), &answered]() mutable {
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        // Posted before Done, so the completion is already there when the frame stops waiting.
        PostCompletion([&answered] { answered = true; });
        pending.Done();
    });
    session.Step();
    worker.join();
    EXPECT_TRUE(answered);
}

// A thread that hangs must not slow every further frame down to its limit, nor leave the run to the machine's speed.
TEST(ScriptThreadTest, AnAnswerThatTakesLongerThanTheLimitEndsTheRun)
{
    const ScopeExit clear([] { Scene::I().Clear(); });
    Session session({.threadLimit = std::chrono::milliseconds(50)}, BuildScene);
    std::thread worker([pending = PendingWork()]() mutable {
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        pending.Done();
    });
    try {
        session.Step();
        ADD_FAILURE() << "the frame went on without the answer";
    } catch (const Error& error) {
        EXPECT_THAT(error.what(), HasSubstr("another thread has not answered in 50 ms"));
    }
    worker.join();
    session.Step();
}

TEST_F(ScriptTest, PlaysThroughTheRealPointerPathAtAnySize)
{
    // A press that is dragged away before its release must not click, so Dialog stays absent. The
    // tap on the caption then reaches the button around it. Nothing is read after quit, or the
    // last line would fail as no command.
    EXPECT_EQ(Play(R"(
        # A comment.
        resize 2520x1080
        expect Menu/Open Open it
        expect Menu/List/[1] t*o
        press Menu/Open
        move 600,100 0.2
        release
        absent Dialog
        tap Menu/Open/Caption
        wait Dialog
        quit
        never reached)"),
              "");
}

TEST_F(ScriptTest, SaysWhereAndWhyItFailed)
{
    // The cases share one scene, so the one that opens Dialog comes last: 20,520 lies within Open,
    // and Dialog then covers it. The blank first line still counts, hence test:2.
    const std::pair<const char*, const char*> cases[] = {
        {"\nwait Dialog 1", "test:2: wait Dialog 1: Dialog has not appeared"},
        {"expect Menu/Open Open", "shows \"Open it\""},
        {"absent Menu/Row", "still there"},
        {"tap Menu/Dead", "not interactable"},
        {"tap Menu/Hidden", "not there"},
        {"run soon", "not a number"},
        {"run 1 2", "too many"},
        {"resize 0x5", "not a size"},
        {"release", "not down"},
        {"jump", "no command"},
        {"tap 20,520\ntap Menu/Open", "covered by Dialog"},
    };
    for (const auto& [lines, message] : cases)
        EXPECT_THAT(Play(lines), HasSubstr(message));
}

TEST_F(ScriptTest, ALoggedErrorEndsTheRun)
{
    const Testing::ExpectedErrors expected("out of order");
    FindNode("Open")->Get<Button>()->OnClick().Add([] { Log::Error("out of order"); });
    EXPECT_THAT(Play("tap Open"), HasSubstr("out of order"));
}

TEST_F(ScriptTest, EveryPathInTheTreeFindsItsWidget)
{
    const std::vector<VisibleWidget> widgets = VisibleWidgets();
    // Two buttons and three captions; the inactive Hidden and Dialog add nothing.
    EXPECT_EQ(widgets.size(), 5U);
    for (const VisibleWidget& widget : widgets)
        EXPECT_EQ(FindNode(PathOf(*widget.node)), widget.node) << PathOf(*widget.node);

    Play("tree");
    // The top edge is 490 + 50 = 540, so y counts up from the bottom of a view 540 high.
    EXPECT_THAT(output.str(), HasSubstr("Menu/Open  0,490 200x50  (touch)\n"));
}

} // namespace
} // namespace Drive

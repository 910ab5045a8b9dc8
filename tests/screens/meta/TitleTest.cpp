/*
 * Implements the fixture's helpers on top of a game session that advances frame by frame. Tap runs
 * a frame after its input, while Press runs one before it, so a caller of Press sees just what the
 * hotkey did at once. Shown looks at the current frame; Read waits for its node.
 */
#include "screens/meta/TitleTest.h"

#include "drive/NodePath.h"
#include "progress/saves/GameDataManager.h"
#include "shell/OpManager.h"

#include <fmt/ranges.h>

namespace Velmora {

void TitleTest::SetUp()
{
    session.Await("UIStartGame", 30);
    // The language is set once the title is up, and one more frame passes before the test body
    // starts.
    GameDataManager::I().SetLanguage(GameLanguage::English);
    session.Step();
}

void TitleTest::Tap(const std::string& path)
{
    finger.Tap(path);
    session.Step();
}

void TitleTest::Press(HotkeyDefine hotkey)
{
    // A screen hears hotkeys from the frame after it came to the top.
    session.Step();
    OpManager::I().CustomButtonInput(hotkey);
}

bool TitleTest::Shown(const std::string& path)
{
    return Drive::FindNode(path) != nullptr;
}

std::string TitleTest::Read(const std::string& path)
{
    return fmt::to_string(fmt::join(Drive::TextsOf(session.Await(path, Drive::Session::Patience)), "|"));
}

void TitleTest::ExpectError(const std::string& text, const std::function<void()>& action)
{
    // The guard must exist before the action runs, since it announces the error to come.
    const Testing::ExpectedErrors expected(text);
    // The session throws at the end of a frame with an error.
    EXPECT_THROW(
        {
            action();
            session.Step();
        },
        Error);
}

void TitleTest::ExpectTidy(const std::string& screen, const std::string& view)
{
    for (const Vector2Int size : {Vector2Int{1260, 540}, Vector2Int{960, 540}}) {
        session.Resize(size);
        session.Run(0.4f);
        const SceneObject& root = session.Await(screen, 1);
        // The list covers the whole scene, so widgets outside this screen have to be filtered out.
        for (const Drive::VisibleWidget& widget : Drive::VisibleWidgets())
            EXPECT_FALSE(widget.node->IsChildOf(root) && (widget.overflows || widget.lacksGlyphs)) << Describe(widget);
        // The view follows the screen name directly: "UIGallery" with "Locked" gives
        // UIGalleryLocked-1260.png. The window stays at 960 by 540 after the loop.
        if (const char* folder = std::getenv("VELMORA_SHOTS"))
            session.SaveScreenshot(fmt::format("{}/{}{}-{}.png", folder, screen, view, size.x));
    }
}

} // namespace Velmora

/*
 * Works the running game for screen tests by node paths, scripted lines and hotkeys, and reads
 * back what is on show. The helpers act on the fixture's one session, so they build on the state
 * the call before has left. Tap runs a frame after its touch, so a check that follows sees the
 * result; Press runs its frame before the key and none after it.
 */
#include "screens/ScreenTest.h"

#include "data/CsvManager.h"
#include "drive/Finger.h"
#include "drive/NodePath.h"
#include "drive/Script.h"
#include "engine/app/Preferences.h"
#include "online/local/LocalPlatform.h"
#include "progress/publisher/PublisherModleMgr.h"
#include "screens/tutorial/UITutorial.h"
#include "shell/OpManager.h"

#include <fmt/ranges.h>
#include <sstream>

namespace Velmora {

Online::LocalPlatform& ScreenTest::Platform()
{
    // Casting to a reference throws std::bad_cast if the platform in use is not the local one.
    return dynamic_cast<Online::LocalPlatform&>(PublisherModleMgr::Platform());
}

void ScreenTest::ForgetTutorials()
{
    for (const auto& [id, row] : CsvManager::I().GetCsvTutorials())
        Preferences::I().SetInt(UITutorial::GetTutorialName(id), 0);
}

void ScreenTest::Play(const std::string& lines)
{
    std::istringstream input(lines);
    std::ostringstream output;
    Drive::Script(Session(), output).Run(input, "the test");
}

void ScreenTest::Tap(const std::string& path)
{
    Drive::Finger(Session(), 0).Tap(path);
    Session().Step();
}

void ScreenTest::Press(HotkeyDefine hotkey)
{
    // A screen hears hotkeys from the frame after it came to the top.
    Session().Step();
    OpManager::I().CustomButtonInput(hotkey);
}

bool ScreenTest::Shown(const std::string& path)
{
    return Drive::FindNode(path) != nullptr;
}

std::string ScreenTest::Read(const std::string& path)
{
    return fmt::to_string(fmt::join(Drive::TextsOf(Session().Await(path, Drive::Session::Patience)), "|"));
}

void ScreenTest::ExpectError(const std::string& text, const std::function<void()>& action)
{
    // Lives to the end of the function, so it covers the action and the frame after it.
    const Testing::ExpectedErrors expected(text);
    // The session throws at the end of a frame with an error.
    EXPECT_THROW(
        {
            action();
            Session().Step();
        },
        Error);
}

void ScreenTest::ExpectTidy(const std::string& screen, const std::string& view)
{
    // The narrow size comes last, and the session stays at 960 by 540 afterwards.
    for (const Vector2Int size : {Vector2Int{1260, 540}, Vector2Int{960, 540}}) {
        Session().Resize(size);
        Session().Run(0.4f);
        const SceneObject& root = Session().Await(screen, 1);
        for (const Drive::VisibleWidget& widget : Drive::VisibleWidgets())
            EXPECT_FALSE(widget.node->IsChildOf(root) && (widget.overflows || widget.lacksGlyphs)) << Describe(widget);
        if (const char* folder = std::getenv("VELMORA_SHOTS"))
            Session().SaveScreenshot(fmt::format("{}/{}{}-{}.png", folder, screen, view, size.x));
    }
}

} // namespace Velmora

#pragma once

#include "drive/Sight.h"
#include "progress/saves/GameData.h"
#include "screens/common/OpenScreen.h"
#include "support/ExpectedErrors.h"
#include "support/game/GameTest.h"

namespace Online {
class LocalPlatform;
}

namespace Velmora {

// The game at its title screen, with the means to work and read screens. Paths are those of scripted play.
class ScreenTest : public GameTest {
protected:
    using GameTest::GameTest;

    static Online::LocalPlatform& Platform();
    // Lets every tutorial pop up, as on a new device.
    static void ForgetTutorials();

    // Lines of scripted play.
    void Play(const std::string& lines);
    void Tap(const std::string& path);
    void Press(HotkeyDefine hotkey);
    bool Shown(const std::string& path);
    // The texts on and below the node, joined by "|".
    std::string Read(const std::string& path);
    // Runs `action` until it has logged an error that contains `text`.
    void ExpectError(const std::string& text, const std::function<void()>& action);
    // No text of the screen overflows or lacks a glyph, at 16:9 and at 7:3. If VELMORA_SHOTS names a folder, both
    // views are saved there.
    void ExpectTidy(const std::string& screen, const std::string& view = "");
};

} // namespace Velmora

#pragma once

#include "drive/Finger.h"
#include "drive/Sight.h"
#include "drive/game/GameSession.h"
#include "progress/saves/GameData.h"
#include "screens/common/OpenScreen.h"
#include "support/ExpectedErrors.h"

#include <gtest/gtest.h>

namespace Velmora {

// The real game on a fresh account, at its title screen. Paths are those of scripted play.
class TitleTest : public testing::Test {
protected:
    TitleTest() = default;
    explicit TitleTest(DateTime date) : game({.dataFolder = {}, .date = date}) {}

    void SetUp() override;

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

    Drive::GameSession game{Drive::SessionOptions{}};
    Drive::Session& session = game.Get();
    Drive::Finger finger{session, 0};
};

} // namespace Velmora

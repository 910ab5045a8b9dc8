#pragma once

#include "actors/Actor.h"
#include "drive/game/GameSession.h"
#include "nodegraph/SkillNode.h"
#include "progress/Difficulty.h"

#include <gtest/gtest.h>

namespace Velmora {

// The real game with the real content, logged in and at the title, with the tutorials already seen. Each test boots the
// game, and the game shuts down with the test.
class GameTest : public testing::Test {
protected:
    explicit GameTest(const Drive::SessionOptions& options = {});

    Drive::Session& Session() { return m_game.Get(); }
    void Run(float seconds) { Session().Run(seconds); }
    bool RunUntil(const std::function<bool()>& condition, float seconds)
    {
        return Session().RunUntil(condition, seconds);
    }

    // Returns when the lift has set the player down and the first level runs.
    void StartRun(int32_t character = 1, Difficulty difficulty = Difficulty::Zero);
    // The same, but the level's clock stands still and no waves come. The player cannot be hurt.
    void StartQuietBattle(int32_t character = 1);

    // An actor of the table, at an offset from the player; `hp` replaces its hit points. It is still being born.
    static Actor& Spawn(int32_t id, Vector2 offset, std::optional<int32_t> hp = std::nullopt);
    // The plainest enemy, born, and unable to move.
    Actor& SpawnTarget(Vector2 offset, int32_t hp = 1'000'000);

    // A new organ of the lowest rarity, with the most slots, in the player's inventory, by the name in the desc column.
    static SkillNode& Grow(std::string_view family);
    // Links new organs into a chain below `parent`, and returns the last.
    static SkillNode& Chain(SkillNode& parent, std::initializer_list<std::string_view> families);
    // Replaces everything on the first brain by a chain, and starts it.
    static SkillNode& Equip(std::initializer_list<std::string_view> families);

private:
    Drive::GameSession m_game;
};

} // namespace Velmora

#include "battlefield/LevelManager.h"
#include "data/CsvManager.h"
#include "data/assets/AssetManager.h"
#include "drive/game/GameSession.h"
#include "engine/app/Preferences.h"
#include "engine/ui/Localization.h"
#include "framework/core/SingletonObj.h"
#include "progress/saves/GameDataManager.h"
#include "screens/newrun/UISelectDifficulty.h"
#include "shell/GameCore.h"
#include "shell/GameDriver.h"
#include "ui/UIManager.h"

#include <gtest/gtest.h>

namespace Velmora {
namespace {

// What one game in the process leaves behind once its session has ended.
struct Remains {
    size_t objects;
    size_t singletons;
    bool assetManager;
    bool tables;

    bool operator==(const Remains&) const = default;
};

// Boots the game, plays into the first level of a run and ends the session. Returns the names of the core's managers.
std::string PlayAGame()
{
    Drive::GameSession game({});
    for (const auto& [id, row] : CsvManager::I().CsvTutorialDic)
        Preferences::I().SetInt(fmt::format("tutorial{}", id), 1);
    game.Get().Await("UIStartGame", 15);
    UIManager::I().HideAllUIContent();
    UISelectDifficulty::CreateNewGame(1, Difficulty::Zero, false, false, false, std::nullopt);
    EXPECT_TRUE(game.Get().RunUntil([] { return LevelManager::I().Elapsed > 0 && !GameDriver::I().TimeFreeze(); }, 15));
    std::string names;
    for (const Ref<Component>& component : GameCore::I().All())
        names += component->Name + " ";
    return names;
}

// A debugger, an editor or a repeated test runs the game more than once in a process.
TEST(Restart, EachGameInAProcessStartsAsTheFirstDidAndLeavesNothingThatGrows)
{
    std::vector<std::string> managers;
    std::vector<Remains> remains;
    for (int game = 0; game < 3; ++game) {
        managers.push_back(PlayAGame());
        remains.push_back(
            {Object::LiveCount(), Singletons::Count(), AssetManager::Exists(), CsvManager::Instance != nullptr});
    }
    EXPECT_EQ(managers[1], managers[0]);
    EXPECT_EQ(managers[2], managers[0]);
    EXPECT_EQ(remains[0].singletons, 0U);
    EXPECT_FALSE(remains[0].assetManager);
    EXPECT_FALSE(remains[0].tables);
    // The engine's caches may keep what the first game was the first to need.
    EXPECT_EQ(remains[2], remains[1]) << remains[1].objects << " objects after the second game, " << remains[2].objects
                                      << " after the third";
}

// The interface's language belongs to the game that chose it, not to the next one in the process.
TEST(Restart, TheLanguageOfAGameEndsWithIt)
{
    {
        Drive::GameSession game({});
        game.Get().Await("UIStartGame", 15);
        GameDataManager::I().SetLanguage(GameLanguage::Japanese);
        ASSERT_EQ(Localization::I().Locale(), "ja");
    }
    EXPECT_EQ(Localization::I().Locale(), "en");
    EXPECT_EQ(Localization::I().Translate("bar.Confirm"), "bar.Confirm");
}

} // namespace
} // namespace Velmora

/*
 * Starts a run from the chosen character, difficulty and modes. One master generator supplies the
 * seeds for the player's own generators, the modes are granted only if the account has unlocked
 * them, and then talents and starting organs are set up. The map is entered before the new game is
 * announced, so listeners receive a player that is fully set up.
 */
#include "screens/newrun/UISelectDifficulty.h"

#include "actors/ActorFactory.h"
#include "battlefield/MapSceneManager.h"
#include "data/CsvManager.h"
#include "data/rows/CharacterRows.h"
#include "nodegraph/SkillNode.h"
#include "nodegraph/SkillNodeFactory.h"
#include "progress/Player.h"
#include "progress/RandomManager.h"
#include "progress/saves/GameData.h"
#include "shell/EventHub.h"

namespace Velmora {

namespace {

void TakeReservedOrgans(Player& player)
{
    const auto difficulty = static_cast<int32_t>(player.PlayerGameData.Difficulty);
    const CharacterData::Reserve reserve = GameData::I().TakeReserve(player.CharacterID, difficulty);
    if (!reserve)
        return;
    for (const Ref<SkillNodeSaveData>& saved : *reserve) {
        // A reserve may be older than the organ table.
        if (const Ref<SkillNode> node = SkillNodeFactory::I().CreateNode(saved->ID, saved->Seed, saved->LevelCount)) {
            // The same node goes into both lists, so the inventory entry and the owned organ are
            // one object.
            player.AllSkillNodes.push_back(node);
            player.SkillNodeInventory.push_back(node);
        }
    }
}

} // namespace

// The order of the draws is part of what a seed means.
void UISelectDifficulty::CreateNewGame(int32_t chararcterID, Difficulty difficulty, bool endlessMode, bool funmode,
                                       bool dailyChallenge, std::optional<DailyChallengeContent> challengeContent)
{
    DRandom master;
    Log::Info("start game. seed {0}", master.Seed());

    const CsvCharacter& character = Require(CsvManager::I().GetCsvCharacter(chararcterID));
    ActorFactory::I().CreateActor(character.actorid, Player::FarAway, Player::FarAway);
    Player& player = Player::I();
    player.CharacterID = chararcterID;
    player.DRandom = DRandom(master.Next());
    player.BattleDRandom = DRandom(master.Next());
    player.PlayerGameData.Difficulty = difficulty;
    player.PlayerGameData.BattleDebuffSeed = master.Next();
    player.DailyChallenge = dailyChallenge;
    player.DailyChallengeContent = std::move(challengeContent);

    const GameData& account = GameData::I();
    const auto difficultyID = static_cast<int32_t>(difficulty);
    // Asking for the mode is not enough. If the account lacks it at this difficulty, the run
    // starts as an ordinary one without a message, and no reserve is taken.
    if (endlessMode && account.IsEndlessDifficultyUnlocked(difficultyID)) {
        player.EndlessMode = true;
        // This is the fourth draw and happens in endless mode alone. Coming after the other three,
        // it leaves them the same for a given seed with or without the mode.
        player.EndlessLevelDrand = DRandom(master.Next());
        TakeReservedOrgans(player);
    }
    if (funmode && account.FunModeUnlocked) {
        player.FunMode = true;
        player.FunModeBannedOrgans = account.FunModeAllBannedOrgans;
    }

    player.SetTalent();
    player.SetDailySkill();
    player.SetInitSkillNodes();
    RandomManager::I().RandomGameType(player);
    MapSceneManager::I().EnterMapScene(difficultyID, false);
    EventHub::I().NotifyCreateNewGame(player);
    EventHub::I().NotifyStartGame(player);
}

// Repeats the settings of the ended run but not its seed, which is not passed on. The modes are
// checked against the account again.
void UISelectDifficulty::CreateNewGameLike(const Player& ended)
{
    CreateNewGame(ended.CharacterID, ended.PlayerGameData.Difficulty, ended.EndlessMode, ended.FunMode,
                  ended.DailyChallenge, ended.DailyChallengeContent);
}

} // namespace Velmora

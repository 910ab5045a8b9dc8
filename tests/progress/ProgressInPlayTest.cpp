// The economy and the achievements in the real game, with its own tables.

#include "support/game/GameTest.h"

#include "actors/ActorManager.h"
#include "data/CsvManager.h"
#include "data/rows/ActorRows.h"
#include "data/rows/LevelRows.h"
#include "data/rows/LootRows.h"
#include "data/rows/MetaRows.h"
#include "data/rows/NodeRows.h"
#include "nodegraph/BrainNode.h"
#include "nodegraph/SkillNodeFactory.h"
#include "progress/Player.h"
#include "progress/PlayerManager.h"
#include "progress/achievements/AchievementManager.h"
#include "progress/saves/GameData.h"
#include "shell/EventHub.h"

#include <gmock/gmock.h>

namespace Velmora {
namespace {

using Names = std::vector<std::string>;

// Collects the scripts of finished achievements in the order in which they are earned. The tests
// compare whole lists, so an achievement that comes too early fails them just as one that does not
// come.
class ProgressInPlayTest : public GameTest {
protected:
    ProgressInPlayTest()
    {
        StartQuietBattle();
        EventHub::I().OnFinishAchievement.Add([this](Achievement& a) { m_earned.push_back(a.Csv().script); });
    }

    // Since the last call.
    Names Earned() { return std::exchange(m_earned, {}); }

    // The result is ignored, so asking for more than the shop allows simply buys up to its limit.
    // The cells are filled once, before the first purchase.
    static void Buy(PurchaseType type, int times)
    {
        std::string reason;
        Player::I().Cell = Player::MaxCell;
        for (int i = 0; i < times; ++i)
            PlayerManager::I().PurchaseInShop(Player::I(), static_cast<int32_t>(type), reason);
    }

    // In slots of their own, since only the kinds matter.
    static void Hang(size_t brain, int32_t kind, int count = 1)
    {
        // Takes the first row of the kind and puts its organs straight into the brain's children,
        // which is why the achievements have to be told of the change by hand below.
        for (const auto& [id, row] : CsvManager::I().CsvSkillNodesDic) {
            if (row->node_type != kind)
                continue;
            for (int i = 0; i < count; ++i)
                Player::I().Brains.at(brain)->ChildNodes.push_back(SkillNodeFactory::I().CreateNode(id, i, 1));
            break;
        }
        AchievementManager::I().CheckOnNodeUpdated();
    }

    // Announces the end without leaving the battle, so one test can end many runs in a row.
    // Whatever else the player holds, such as Cleared or EndlessMode, carries over from one call
    // to the next.
    static void EndRun(int32_t character, Difficulty difficulty)
    {
        Player::I().CharacterID = character;
        Player::I().PlayerGameData.Difficulty = difficulty;
        EventHub::I().NotifyGameEnd(Player::I());
    }

private:
    Names m_earned;
};

TEST_F(ProgressInPlayTest, EveryAchievementCanBeEarnedAndTogetherTheyUnlockEverything)
{
    Player& p = Player::I();
    const CsvManager& tables = CsvManager::I();
    AchievementManager& achievements = AchievementManager::I();
    achievements.CheckOnBattleCleared();
    EXPECT_EQ(Earned(), Names{"Pacifism"});

    Equip({"steady_spine", "war_wing"});
    ASSERT_TRUE(RunUntil([&] { return !p.Buffs.empty(); }, 15));
    p.HP = 1;
    for (const auto& [id, row] : tables.CsvActorDic) {
        if (row->monstertype == MonsterType::Boss) {
            Actor& boss = Spawn(id, {6, 0});
            // The boss is hit only after it has left Borning and while a buff is up again, since
            // the buff seen earlier may have run out in the meantime.
            ASSERT_TRUE(RunUntil([&] { return boss.State != ActorState::Borning && !p.Buffs.empty(); }, 15));
            ActorManager::I().ActorForceLoseHp(boss, boss.HP, &p, nullptr);
            break;
        }
    }
    EXPECT_EQ(Earned(), (Names{"Imprisonment", "Wingspan", "Heartquake"}));
    // Together with the boss just killed this makes 50'000 kills.
    achievements.AddDataStatValue(DataStatType::MonsterKilled, 49'999);
    PlayerManager::I().LootCell(p, 2000);
    EXPECT_EQ(Earned(), (Names{"Conquerer", "LastStand", "Slayer", "Overwhelming"}));

    p.Cleared = true;
    EndRun(1, Difficulty::Zero);
    EXPECT_EQ(Earned(), Names{"Onewithnothing"});
    // Two more brains must not be enough; the larger purchases below then bring one name for each
    // of the three types, in their order.
    Buy(PurchaseType::NewBrain, 2);
    EXPECT_EQ(Earned(), Names{});
    for (const PurchaseType type : {PurchaseType::NewBrain, PurchaseType::ExtraMaxHp, PurchaseType::BrainNodeIncrease})
        Buy(type, 20);
    EXPECT_EQ(Earned(), (Names{"BrainStorm", "Unflinching", "Legendary"}));
    // Brain 1 is given ten organs below, so the first brain's limit is checked to reach that
    // number.
    EXPECT_GE(p.GetBrainNodeLimit(*p.Brains.front()), 10);

    // Each goal is first met but for one organ, or with its organs on the wrong brains.
    Hang(1, SkillNodeIndex::Summon, 2);
    Hang(1, SkillNodeIndex::RayLine, 2);
    Hang(2, SkillNodeIndex::RayLine, 2);
    Hang(1, SkillNodeIndex::Debuff);
    Hang(2, SkillNodeIndex::Dot);
    for (const size_t brain : {0, 1, 2})
        Hang(brain, SkillNodeIndex::Melee, 2);
    EXPECT_EQ(Earned(), Names{});
    // Each of these four calls supplies what one goal lacked, and the names follow in the same
    // order. The third ray organ goes to brain 1 because the four so far are split between two
    // brains; the dot organ joins the debuff that is already there.
    Hang(3, SkillNodeIndex::Summon);
    Hang(3, SkillNodeIndex::Melee);
    Hang(1, SkillNodeIndex::RayLine);
    Hang(1, SkillNodeIndex::Dot);
    EXPECT_EQ(Earned(), (Names{"General", "SavageStrike", "Cavalry", "Torment"}));
    // Brain 1 has received two summon, three ray, one debuff, two melee and one dot organ, nine in
    // all. This is the tenth.
    Hang(1, SkillNodeIndex::Dot);
    EXPECT_EQ(Earned(), Names{"Terminator"});

    for (int32_t difficulty = 1; difficulty < 5; ++difficulty)
        EndRun(1, Difficulty{difficulty});
    // Four runs bring five names, so one of them completes two goals.
    EXPECT_EQ(Earned(), (Names{"Rookie", "ResearchComplete", "AdvancedResearch", "Transcendency", "UltimateResearch"}));
    p.EndlessMode = true;
    p.CurLevelCount = 36;
    for (const int32_t character : tables.CsvCharacterDic.Keys())
        EndRun(character, Difficulty::Five);

    const GameData& account = GameData::I();
    // The size is pinned, so a new row in the table makes this test fail until somebody adds a way
    // to earn it.
    EXPECT_EQ(tables.CsvAchievementDic.Size(), 39U);
    for (const auto& [id, row] : tables.CsvAchievementDic) {
        const Achievement& achievement = Require(achievements.GetAchievement(id));
        EXPECT_TRUE(achievement.Finished && !achievement.PreFinished) << row->script;
    }
    for (const int32_t id : tables.CsvCharacterDic.Keys())
        EXPECT_TRUE(account.IsCharacterUnlocked(id)) << id;
    for (const int32_t id : tables.CsvWeightSkillOrganDic.Keys())
        EXPECT_TRUE(account.IsOrganUnlocked(id)) << id;
    for (int32_t id = 1; id <= 5; ++id)
        EXPECT_TRUE(account.IsDifficultyUnlocked(id) && account.IsEndlessDifficultyUnlocked(id)) << id;
    EXPECT_TRUE(account.FunModeUnlocked && account.DailyChallengeUnlocked && account.GetEndlessReservePoints() > 0);
}

TEST_F(ProgressInPlayTest, ABattleBeginsWithInterestAndAWinSettlesTheAccounts)
{
    Player& p = Player::I();
    p.Cell = 20'000;
    p.CellManagementAddScaleAtBattleStart = 0.5f;
    EventHub::I().OnBattleStarWithLevel();
    // Half of 20'000 would be 10'000, but 5'000 is added: the interest has a ceiling.
    EXPECT_EQ(p.Cell, 25'000);

    Grow("spitter");
    p.CellErase = p.RecycleUnConnectNodeAtBattleStart = true;
    EventHub::I().OnBattleStarWithLevel();
    EXPECT_TRUE(p.SkillNodeInventory.empty());
    // The 25'000 cells are gone, yet some are left. So the erasing comes before the recycling,
    // whose payment would otherwise be wiped out too.
    EXPECT_THAT(p.Cell, testing::AllOf(testing::Gt(0), testing::Lt(1000)));

    p.Cell = 0;
    p.HP = p.Shell = 1;
    p.RemainedCell = 9;
    p.CurLevelRollCount = 2;
    p.GetCellWithBattleTime = 3;
    CsvManager::I().CsvLevelDic.Edit(p.CurLevelID).duration = 95'500;
    // Reads the player anew at each call, so the same list serves before and after the win.
    const auto accounts = [&] {
        return std::tuple(p.HP, p.Shell, p.Cell, p.StoredCell, p.CurLevelRollCount, p.PassLevelSkillNodeSelectChance);
    };
    EventHub::I().OnBattleEndWithLevel(false);
    // A lost battle settles nothing: health, shell, cells and rolls stay as they were set.
    EXPECT_EQ(accounts(), std::tuple(1, 1, 0, 0, 2, 0));
    EventHub::I().OnBattleEndWithLevel(true);
    // 95.5 seconds at 3 cells each make 286.5, of which 286 are paid. The 9 cells left lying go to
    // the store, the shell is dropped and the health is filled.
    EXPECT_EQ(accounts(), std::tuple(p.MaxHP, 0, 286, 9, 0, 1));
}

// A chest still lying there when a level is won is stored with the rest; looted after the win, it is paid from that
// store and owed to the next level's, which may hold less. So a run can hold fewer stored cells than none, and a save
// of it is no damage.
TEST_F(ProgressInPlayTest, CellsLootedAfterTheWinAreOwedByTheNextLevel)
{
    Player& p = Player::I();
    PlayerManager& economy = PlayerManager::I();
    p.Cell = p.StoredCell = 0;
    economy.AddRemainedCell(p, 10);
    EventHub::I().OnBattleEndWithLevel(true);
    economy.LootCell(p, 10);
    // The win moved the 10 remaining cells to the store. The loot paid its own 10 and those 10,
    // and took 10 from a remainder that already stood at 0.
    EXPECT_EQ(std::tuple(p.Cell, p.StoredCell, p.RemainedCell), std::tuple(20, 0, -10));
    EventHub::I().OnBattleEndWithLevel(true);
    // The debt moves on like any remainder: a store of 0 and a remainder of -10 make -10.
    EXPECT_EQ(p.StoredCell, -10);
}

} // namespace
} // namespace Velmora

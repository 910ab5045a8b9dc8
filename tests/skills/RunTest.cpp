/*
 * Attaches talents to the current player of a running battle and watches what they do to it.
 * Attach turns a row into an active talent, and Learn finds that row by its kind. Bonuses reduces
 * the player's state to a list of integers, so that a test can take it before and after a change
 * and compare. One test does so around each talent's removal and the parameterized one across a
 * level change and a reload, while the other two look at hit points and deaths.
 */
#include "actors/ActorManager.h"
#include "battlefield/MapSceneManager.h"
#include "data/CsvManager.h"
#include "data/rows/ActorRows.h"
#include "data/rows/CharacterRows.h"
#include "data/rows/NodeRows.h"
#include "nodegraph/BrainNode.h"
#include "nodegraph/SkillNodeManager.h"
#include "nodegraph/effects/SummonEffectNode.h"
#include "progress/Player.h"
#include "progress/PlayerManager.h"
#include "progress/saves/GameSaveData.h"
#include "shell/EventHub.h"
#include "skills/SkillFactory.h"
#include "skills/SkillManager.h"
#include "skills/buffs/ActorBuff.h"
#include "skills/potions/Potion.h"
#include "skills/potions/PotionFactory.h"
#include "skills/talents/CharacterSkill.h"
#include "support/game/GameTest.h"
#include "ui/UIManager.h"

namespace Velmora {
namespace {

class TalentsInPlay : public GameTest {
protected:
    // The talent of the first row that names this kind.
    static void Learn(std::string_view kind)
    {
        for (const auto& [id, row] : CsvManager::I().CsvCharacterSkillDic) {
            if (row->func_name == kind) {
                Attach(*row);
                return;
            }
        }
        // A misspelt kind has to be an error, since the test would otherwise go on without the
        // talent.
        Fail("no row names the talent {}", kind);
    }

    // The row is set before the activation, so that its values are there when the talent starts.
    // The returned reference outlives the local Ref and relies on the activation to keep the
    // talent alive.
    static CharacterSkill& Attach(const CsvCharacterSkill& row)
    {
        const Ref<Skill> skill = SkillFactory::I().CreateMapFuncSkill(row.func_name, Player::I());
        CharacterSkill& talent = Require(skill->As<CharacterSkill>());
        talent.SetCsvCharacterTalent(row);
        SkillManager::I().ActiveTalentSkill(talent);
        return talent;
    }

    // What talents change, in thousandths, as far as it decides a battle.
    static std::vector<int32_t> Bonuses()
    {
        const Player& p = Player::I();
        std::vector<int32_t> values{p.ExProjectileCount,
                                    p.ExChargeTimes,
                                    p.SameNodeCapacityAdd,
                                    p.NoCrite,
                                    p.PhaseKill,
                                    p.Shell,
                                    p.HP,
                                    SizeOf(p.ShareChargeConditions)};
        // Only the scales are multiplied. Rounding hides the float residue of adding and taking
        // back: 0.25 and 0.2500001 both become 250.
        for (const float scale :
             {p.DamageAddScale, p.OrganEfficiencyAddScale, p.AttackSpeedAddScale, p.ExtraSpeedAddScale,
              p.SufferDamageAddScale, p.SummonCountAddScale, p.NodeDurationAddScale, p.ExCritDamageMultScale})
            values.push_back(RoundToInt(scale * 1000));
        // Each brain adds two entries, so snapshots taken with different numbers of brains are
        // unequal even if all else agrees.
        for (const Ref<BrainNode>& brain : p.Brains)
            values.insert(values.end(), {p.GetBrainNodeLimit(*brain), static_cast<int32_t>(brain->UnEffectReason)});
        return values;
    }
};

TEST_F(TalentsInPlay, EveryKindCanBeMadeByNameAndEachTalentTakesBackWhatItGave)
{
    StartQuietBattle();
    const CsvManager& tables = CsvManager::I();
    for (const auto& [id, row] : tables.CsvActorBuffDic)
        EXPECT_TRUE(SkillFactory::I().CreateActorBuff(id, Player::I(), nullptr)) << id;
    for (const auto& [id, row] : tables.CsvPotionDic)
        EXPECT_TRUE(PotionFactory::I().CreatePotion(id)) << id;
    for (const char* kind :
         {"ChestBox", "ChestBoxNeedKey", "ChestBoxSelectReward", "CellRewward", "OrganBoxReward", "SuppliesReward",
          "DoorKey", "EmitterActorSkill", "CollisionDamageFuncs", "MonsterSpeedUpByTime", "SwampNarcissusHurtBuff",
          "ExplosiveBotDeathBuff", "EnterDoorPosSkill", "SimpleActorCoolDownSkill", "GhostView",
          "ParasiteStrikeCastNova", "MarkTriggerNodeMark", "ActorRaySkill"})
        EXPECT_TRUE(SkillFactory::I().CreateMapFuncSkill(kind, Player::I())) << kind;

    const std::vector<int32_t> before = Bonuses();
    // This kind counts towards the total below whether or not a row names it.
    OrderedSet<std::string> kinds{"NodeCapacityLimit"};
    for (const auto& [id, row] : tables.CsvCharacterSkillDic) {
        kinds.Add(row->func_name);
        // The talent goes again before the next row's comes, so each row starts from the state in
        // `before`. A bonus that stayed behind would also fail the rows after it.
        SkillManager::I().RemoveTalentSkill(Attach(*row));
        // A brain rule leaves its verdict behind.
        for (const BrainUnEffectReason reason : SnapshotOf(Player::I().Brains[0]->UnEffectReasons))
            SkillNodeEx::EffectBrainLink(Player::I().Brains[0], reason);
        EXPECT_EQ(Bonuses(), before) << row->func_name;
    }
    // Rows may share a func_name. The set holds each name once, so this counts kinds and not rows.
    EXPECT_EQ(kinds.Size(), 58U + 32U);
}

TEST_F(TalentsInPlay, ASummonDiesInThePlayersPlaceAndStandingStillGoesOnCharging)
{
    StartQuietBattle();
    Learn("SummonRespawn");
    Player& player = Player::I();
    auto& polyps = *Equip({"resting_bladder", "polyp"}).As<SummonEffectNode>();
    ASSERT_TRUE(RunUntil([&] { return polyps.summonedLst.size() > 0; }, 2));
    // The Ref keeps the polyp readable after its death, whatever summonedLst does with it.
    const Ref<Actor> polyp = polyps.summonedLst[0];
    // A summon may be listed before it is Alive, and the blow below must not come earlier than
    // that.
    ASSERT_TRUE(RunUntil([&] { return polyp->State == ActorState::Alive; }, 2));

    // The loss equals all the HP that the player has, so without the talent it would be deadly.
    ActorManager::I().ActorLoseHP(player, player.HP, false, nullptr);
    EXPECT_TRUE(polyp->IsDead());
    EXPECT_FALSE(player.IsDead());
    int firings = 0;
    // Counting starts after the blow, so only a firing that follows the polyp's death can end the
    // wait.
    EventHub::I().OnSkillNodeActivate.Add([&](SkillNode&) { ++firings; });
    EXPECT_TRUE(RunUntil([&] { return firings > 0; }, 2));
}

TEST_F(TalentsInPlay, AHurtTriggerThatHurtsByFiringCostsOneHitPoint)
{
    StartQuietBattle();
    Learn("ConnectBrainActivateLoseHP");
    Learn("PhaseKill");
    Player& player = Player::I();
    // With GodMode off and no Shell, the touch has to be paid for in HP.
    player.GodMode = false;
    player.Shell = 0;
    Equip({"startled_heart", "spitter"});
    // Read after the talents and organs are in place, so that nothing they change on arrival
    // counts as a loss.
    const int32_t full = player.HP;
    const Ref<Actor> toucher = Spawn(2001, {2, 0}, 1'000'000);
    ASSERT_TRUE(RunUntil([&] { return player.HP < full; }, 3));
    // The wait ends with the first drop in HP. If the trigger's own cost came on top of the touch
    // or set it off again, more than 1 would be gone by then.
    EXPECT_EQ(player.HP, full - 1);
    EXPECT_TRUE(toucher->IsDead());
}

// The characters whose talents depend on the graph or on the start of a battle.
class Character : public TalentsInPlay, public testing::WithParamInterface<int32_t> {};

TEST_P(Character, HasTheSameBonusesInEachLevelAndAfterAReload)
{
    const auto nextLevel = [&] {
        UIManager::I().HideAllUIContent();
        MapSceneManager::I().EnterMapScene(0, true);
        bool started = false;
        // Added after EnterMapScene, so this counts on the battle starting in a later frame and
        // not within that call.
        const EventToken token = EventHub::I().OnBattleStart_Last.Add([&](MapRoomData&) { started = true; });
        ASSERT_TRUE(RunUntil([&] { return started; }, 10));
        // The handler refers to a local variable and must be gone before the lambda returns.
        EventHub::I().OnBattleStart_Last.Remove(token);
    };
    const auto winLevel = [&] {
        bool over = false;
        // Added before the battle is ended, so that the event is caught even if it is raised
        // within that call.
        const EventToken token = EventHub::I().OnWaitForNextLevel.Add([&] { over = true; });
        EventHub::I().NotifyBattleEndWithLevel(true);
        ASSERT_TRUE(RunUntil([&] { return over; }, 10));
        EventHub::I().OnWaitForNextLevel.Remove(token);
    };

    // The graph is built while the lift comes down, so that it is there when level 1 starts.
    EventHub::I().OnCreateNewGame.Add([](Player& player) {
        Chain(*player.Brains[0], {"battle_bladder", "spitter", "touch_nerve", "urchin"});
        for (int loose = 0; loose < 6; ++loose)
            Grow("claw");
    });
    // The shell that a new or continued run begins with is no talent's.
    EventHub::I().OnStartGame.Add([](Player& player) { player.Shell = 0; });
    StartQuietBattle(GetParam());
    const std::vector<int32_t> first = Bonuses();

    winLevel();
    nextLevel();
    // A talent that gave its bonus again in the new level without taking back the old one would
    // show here, for instance as 500 instead of 250.
    EXPECT_EQ(Bonuses(), first);

    winLevel();
    // With the current player dropped, the next one comes from the save data. A bonus that was
    // both saved and given anew would make the last comparison fail. The OnStartGame handler is
    // still subscribed, so the shell is cleared for this player as well.
    Player::SetPlayer(nullptr);
    EventHub::I().NotifyStartGame(GameSaveData::RecoverToPlayer());
    nextLevel();
    EXPECT_EQ(Bonuses(), first);
}

// Each value runs as a test of its own and goes to StartQuietBattle as the character.
INSTANTIATE_TEST_SUITE_P(Talented, Character, testing::Values(2, 4, 6, 11, 18, 21, 22));

} // namespace
} // namespace Velmora

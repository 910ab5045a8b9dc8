/*
 * Plays short battles and checks what contact, drops, supplies, buffs, areas, auras and bosses do
 * to the actors in the room. A test equips organs, then either calls an effect node directly or
 * lets its trigger fire, and passes game time with Run and RunUntil. Results are read from the
 * actors, from the room, or from listeners on the event hub. The player, the managers and the
 * configuration are shared singletons, so flags such as training mode and god mode have to be set
 * just before the step that depends on them.
 */
#include "actors/ActorManager.h"
#include "battlefield/DeathRingObj.h"
#include "battlefield/GameConfig.h"
#include "battlefield/LevelManager.h"
#include "battlefield/MapRoomData.h"
#include "battlefield/MapScene.h"
#include "battlefield/MapSceneManager.h"
#include "data/CsvManager.h"
#include "data/rows/ActorRows.h"
#include "data/rows/NodeRows.h"
#include "drive/Finger.h"
#include "nodegraph/BrainNode.h"
#include "nodegraph/SkillNodeEx.h"
#include "nodegraph/effects/BuffEffectNode.h"
#include "nodegraph/effects/SummonEffectNode.h"
#include "nodegraph/effects/SuppliesEffectNode.h"
#include "progress/Player.h"
#include "progress/PlayerManager.h"
#include "shell/EventHub.h"
#include "shell/GameCore.h"
#include "shell/GameDriver.h"
#include "skills/SkillManager.h"
#include "skills/areas/AreaSkillAura.h"
#include "skills/battle/BattleManager.h"
#include "skills/buffs/ActorBuff.h"
#include "skills/damage/DamageCalcInputDataWrap.h"
#include "skills/damage/DamageCalcResult.h"
#include "skills/mapobjects/CellRewward.h"
#include "skills/mapobjects/OrganBoxReward.h"
#include "skills/mapobjects/SuppliesReward.h"
#include "support/game/GameTest.h"

namespace Velmora {
namespace {

constexpr int32_t Burr = 2001, Brute = 2101, Maw = 2201;
// So many hit points that ordinary hits do not kill, and the damage taken is Plenty minus what is
// left.
constexpr int32_t Plenty = 1'000'000;

// A quiet battle in which the player's organs act only when a test says so.
class Battle : public GameTest {
protected:
    Battle()
    {
        StartQuietBattle();
        Equip({});
        // Without shells, a hit shows in the hit points straight away.
        Player::I().Shell = 0;
    }

    // A working buff organ below a trigger that nothing fires.
    static BuffEffectNode& Idle(std::string_view family)
    {
        return *Equip({"failing_heart", "spitter", "touch_nerve", family}).As<BuffEffectNode>();
    }

    // Calls the node itself, with the player as its source, so no trigger or cooldown decides how
    // often it acts. Each pass is one full application, which for a stacking buff adds to its
    // layers.
    static void Apply(BuffEffectNode& node, Actor& target, int times = 1)
    {
        for (int i = 0; i < times; ++i)
            node.Effect(&Player::I(), ActorList{target});
    }

    // The actors in the room that have such a map function.
    template <class Kind>
    static ActorList Lying()
    {
        // A list of its own, so that erasing from it takes nobody out of the room.
        ActorList found = Player::I().Map()->Actors;
        std::erase_if(found, [](const Actor* actor) {
            return std::ranges::none_of(actor->MapFuncs, [](const MapActorFuncs* func) { return func->Is<Kind>(); });
        });
        return found;
    }

    static Actor& StandingAt(int32_t id, Vector2 offset)
    {
        Actor& actor = Spawn(id, offset, Plenty);
        // A base speed of zero keeps the actor where the test put it.
        actor.SpeedBase = 0;
        return actor;
    }
};

TEST_F(Battle, ContactTakesShellsFirstAndHurtsAgainAfterAShortImmunity)
{
    Player& player = Player::I();
    // Contact costs nothing in god mode, so it has to be off before the enemies arrive.
    player.GodMode = false;
    PlayerManager::I().AddShell(1);
    const int32_t full = player.HP;
    for (const float x : {-2.0f, 2.0f})
        Spawn(Burr, {x, 0}, Plenty);

    ASSERT_TRUE(RunUntil([&] { return player.Shell == 0; }, 3));
    // At 0.9 seconds after the shell broke the immunity still holds although enemies stand on both
    // sides. By 1.4 seconds it has ended and one more hit has landed, but not two.
    Run(0.9f);
    EXPECT_TRUE(player.IsGhost);
    EXPECT_EQ(player.HP, full);
    Run(0.5f);
    EXPECT_EQ(player.HP, full - 1);
}

TEST_F(Battle, KillsDropCellsAndOrganBoxesThatPayOnceButNotInTraining)
{
    Player& player = Player::I();
    // Training mode is set for the moment of death alone, since that is when the drops are
    // decided. The second that follows lets them be born into the room before they are counted.
    const auto kill = [&](bool training) {
        const Ref<Actor> boss = StandingAt(Maw, {7, 0});
        // A spawned actor is not alive at once, so the kill waits until it is.
        ASSERT_TRUE(RunUntil([&] { return boss->State == ActorState::Alive; }, 5));
        LevelManager::I().OnTrainMode = training;
        ActorManager::I().ActorDie(*boss, &player);
        LevelManager::I().OnTrainMode = true;
        Run(1);
    };
    kill(true);
    EXPECT_TRUE(Lying<CellRewward>().empty());
    EXPECT_TRUE(Lying<OrganBoxReward>().empty());
    kill(false);
    ASSERT_EQ(Lying<CellRewward>().size(), 1U);
    ASSERT_EQ(Lying<OrganBoxReward>().size(), 1U);

    // Each of the two is touched a second time.
    EventHub::I().OnPickUpCell.Add(
        [&, drop = Lying<CellRewward>()[0]](Actor&) { EventHub::I().NotifyActorColliderEnter(*drop, &player); });
    EventHub::I().OnLootNewSkillNode.Add(
        [&, drop = Lying<OrganBoxReward>()[0]](SkillNode&) { EventHub::I().NotifyActorColliderEnter(*drop, &player); });
    // The listeners above touch the drop again from inside the notice of its own pick-up, the
    // earliest moment at which it could pay twice. The totals below therefore have to rise by one
    // payment each.
    const int32_t cells = player.Cell;
    const size_t organs = player.AllSkillNodes.size();
    Drive::Finger thumb(Session(), 0);
    // The boss died seven units to the right, so walking that way leads over both drops.
    thumb.Steer({1, 0});
    EXPECT_TRUE(RunUntil([] { return Lying<CellRewward>().empty() && Lying<OrganBoxReward>().empty(); }, 3));
    EXPECT_EQ(player.Cell, cells + CsvManager::I().GetCsvActor(Maw)->drop_cell);
    EXPECT_EQ(player.AllSkillNodes.size(), organs + 1);
    EXPECT_TRUE(player.LevelRemained.empty());
}

TEST_F(Battle, EachSupplyDoesItsWorkWhenPickedUp)
{
    Player& player = Player::I();
    player.HP = 1;
    const Ref<Actor> enemy = SpawnTarget({0, 4});
    int magnets = 0;
    EventHub::I().OnMagnetAll.Add([&] { ++magnets; });
    // Each check is false before its supply is picked up: hit points start at 1, shells and
    // magnets at 0, and the enemy is not chilled. A pass therefore needs the supply to have
    // worked.
    const std::pair<std::string_view, std::function<bool()>> cases[] = {
        {"heart_root", [&] { return player.HP > 1; }},
        {"shell_root", [&] { return player.Shell > 0; }},
        {"lode_root", [&] { return magnets > 0; }},
        {"frost_root", [&] { return enemy->IsChillState; }},
    };
    player.SightRange = 1; // supplies fall within it
    for (const auto& [root, worked] : cases) {
        Equip({"heavy_spine", root});
        EXPECT_TRUE(RunUntil(worked, 6)) << root;
    }
}

// A pick-up that makes more supplies could otherwise fill the room without end.
TEST_F(Battle, SuppliesStopDroppingWhileTheRoomIsFullOfThem)
{
    Player& player = Player::I();
    auto& root = *Equip({"heavy_spine", "heart_root"}).As<SuppliesEffectNode>();
    // The counts below rely on this power: two calls of NodeEffect make two supplies.
    ASSERT_EQ(root.GetRecoverPowerWithAddScale(), 1);
    player.SightRange = 1; // they fall out of the player's reach
    const Vector2 away = player.Position() + Vector2{8, 0};
    MapRoomData& room = *player.Map();

    // Those being born count at once, and those that are born count in the room until they leave it.
    const int32_t before = SuppliesEffectNode::SuppliesInRoom();
    root.NodeEffect(&player, away);
    root.NodeEffect(&player, away);
    EXPECT_EQ(SuppliesEffectNode::SuppliesInRoom(), before + 2);
    // Within this second both are born and pass from those on their way to the room's own count,
    // so the sum stays the same.
    Run(1);
    EXPECT_EQ(room.SuppliesCount, before + 2);
    EXPECT_EQ(SuppliesEffectNode::SuppliesInRoom(), before + 2);
    const Ref<Actor> supply =
        *std::ranges::find_if(room.Actors, [](const Actor* actor) { return actor->SuppliesEffectNode; });
    ActorManager::I().RemoveActor(*supply, "timeend");
    // The room's count is read after a few frames, which lets the removal take effect.
    Run(0.1f);
    EXPECT_EQ(room.SuppliesCount, before + 1);

    // A burst of drops stops at the limit, even before any of them is born.
    for (int i = 0; i < SuppliesEffectNode::MaxSuppliesInRoom + 20; ++i)
        root.NodeEffect(&player, away);
    EXPECT_EQ(SuppliesEffectNode::SuppliesInRoom(), SuppliesEffectNode::MaxSuppliesInRoom);
}

TEST_F(Battle, AnOrganLaysAtMostTwoHundredAreasAtOnce)
{
    auto& venom = *Equip({"swelling_intestine", "venom_sac"}).As<BuffEffectNode>();
    ASSERT_TRUE(venom.IsAreaEffect());
    const MapScene& scene = *MapSceneManager::CurMapScene;
    // Matches the releasing node, so areas laid by anything else do not count.
    const auto laid = [&] {
        return std::ranges::count_if(scene.AreaEffectDic,
                                     [&](const auto& entry) { return entry.first->ReleaseNode.Get() == &venom; });
    };
    // No frame runs between the calls, so no area can expire and make room: ten of the 210 have to
    // give way to the limit.
    for (int i = 0; i < 210; ++i)
        venom.Effect(&Player::I(), Player::I().Position() + Vector2{3, 0});
    EXPECT_EQ(laid(), 200);
}

TEST_F(Battle, PoisonTicksStandsStillInAPauseAndSpreadsWithTheTalent)
{
    BuffEffectNode& venom = Idle("venom_sac");
    const Ref<Actor> victim = SpawnTarget({5, 0}), near = SpawnTarget({7, 0}), far = SpawnTarget({-7, 0});
    Apply(venom, *victim);
    Run(0.3f);
    // One tick has fallen by now, and its damage is the unit for the sums below.
    const int32_t tick = Plenty - victim->HP;
    EXPECT_GT(tick, 0);

    GameDriver::I().SetTimeFreeze(true);
    // The pause is longer than the whole poison, so a clock that ran on would end it. Only 0.3 +
    // 0.55 = 0.85 seconds of game time count, and they hold three ticks.
    Run(venom.Duration() + 1);
    GameDriver::I().SetTimeFreeze(false);
    Run(0.55f);
    EXPECT_EQ(Plenty - victim->HP, 3 * tick);

    Player::I().DotInfect = true;
    // The death passes the poison on. One neighbour is two units away, the other twelve, which is
    // out of reach.
    ActorManager::I().ActorDie(*victim);
    Run(0.3f);
    EXPECT_EQ(Plenty - near->HP, tick);
    EXPECT_EQ(far->HP, Plenty);
    // The neighbour gets the time that was left, not a fresh term: after 0.85 seconds on the
    // victim and 0.3 here, Duration - 1.15 remains, which fits this limit. A fresh term would
    // still have Duration - 0.3 to go.
    EXPECT_TRUE(RunUntil([&] { return near->Buffs.empty(); }, venom.Duration() - 1));
}

TEST_F(Battle, BlazeExplodesOnceWithAllItsLayers)
{
    BuffEffectNode& ember = Idle("ember_sac");
    const Ref<Actor> victim = SpawnTarget({5, 0}), near = SpawnTarget({7, 0}), far = SpawnTarget({-5, 0});
    std::vector<int32_t> blows;
    EventHub::I().OnExcuteDamageResult.Add([&](DamageCalcResult& hit) { blows.push_back(hit.Wrap->damage); });
    Apply(ember, *victim, 3);
    // Stops just short of the end, as the layers do no damage while they burn.
    Run(ember.Duration() - 0.1f);
    EXPECT_TRUE(blows.empty());
    Run(1);
    // Two equal blows, one on the victim and one on the neighbour two units away. Each carries all
    // three layers at once, not three blows of one layer.
    EXPECT_EQ(blows, std::vector(2, 3 * ember.Damage));
    EXPECT_LT(near->HP, Plenty);
    EXPECT_EQ(far->HP, Plenty);
    EXPECT_TRUE(victim->Buffs.empty());
}

// Each death sets off the next blaze on the same stack.
TEST_F(Battle, AChainOfBlazesRunsThroughHundredsOfEnemies)
{
    BuffEffectNode& ember = Idle("ember_sac");
    ActorList crowd;
    // Ten rows of thirty make 300 enemies, one unit apart, so each stands within reach of the next
    // blaze.
    for (int row = 0; row < 10; ++row)
        for (int column = 0; column < 30; ++column)
            crowd.emplace_back(StandingAt(Burr, {static_cast<float>(column - 15), static_cast<float>(row + 2)}));
    ASSERT_TRUE(RunUntil([&] { return crowd.back()->State == ActorState::Alive; }, 3));
    for (Actor* enemy : crowd) {
        // With one hit point left, any blast kills and so sets off the blaze of its victim.
        enemy->HP = 1;
        Apply(ember, *enemy);
    }
    ActorManager::I().ActorDie(*crowd[0]);
    // Checked before any frame runs: the whole chain has to finish inside the one call to
    // ActorDie.
    EXPECT_TRUE(std::ranges::all_of(crowd, [](const Actor* enemy) { return enemy->IsDead(); }));
    Run(0.5f);
}

TEST_F(Battle, TraumaBurstsWithItsEarlierLayersAndDoomKillsTheWounded)
{
    BuffEffectNode& thorn = Idle("thorn_sac");
    const Ref<Actor> victim = SpawnTarget({5, 0});
    std::vector<int32_t> blows;
    EventHub::I().OnExcuteDamageResult.Add([&](DamageCalcResult& hit) { blows.push_back(hit.Wrap->damage); });
    Apply(thorn, *victim, 3);
    // A burst counts the layers that were there before it: none, then one, then two.
    EXPECT_EQ(blows, std::vector({0, thorn.Damage, 2 * thorn.Damage}));

    Apply(Idle("doom_belly"), *victim);
    // Losing a quarter leaves the victim well above the level at which doom kills. The next loss
    // leaves it ten hit points, so its death comes from doom and not from running out.
    ActorManager::I().ActorLoseHP(*victim, Plenty / 4, false, nullptr);
    EXPECT_FALSE(victim->IsDead());
    ActorManager::I().ActorLoseHP(*victim, victim->HP - 10, false, nullptr);
    EXPECT_TRUE(victim->IsDead());
}

TEST_F(Battle, FreezeStopsAnEnemyUntilItThaws)
{
    BuffEffectNode& frost = Idle("frost_belly");
    const Ref<Actor> chaser = Spawn(Burr, {10, 0}, Plenty);
    ASSERT_TRUE(RunUntil([&] { return chaser->CurMoveSpeed > 0; }, 3));
    Apply(frost, *chaser);
    // A few frames let the freeze take hold before the position is noted.
    Run(0.05f);
    const float x = chaser->x;
    // Together with the 0.05 seconds above this ends 0.05 before the thaw, so the enemy may not
    // have moved at all.
    Run(frost.Duration() - 0.1f);
    EXPECT_EQ(chaser->x, x);
    Run(0.5f);
    EXPECT_LT(chaser->x, x - 0.5f);
}

TEST_F(Battle, ScaleBuffsTakeBackWhatTheyAdded)
{
    const Ref<Actor> player = Player::I(), enemy = SpawnTarget({5, 0});
    // The last value is the sign of the expected change: the tar slows its target, so its scale
    // has to fall, while the others rise.
    const std::tuple<std::string_view, float*, float> cases[] = {
        {"humming_wing", &player->AttackSpeedAddScale, 1}, {"war_wing", &player->DamageAddScale, 1},
        {"swift_wing", &player->ExtraSpeedAddScale, 1},    {"tar_belly", &enemy->ExtraSpeedAddScale, -1},
        {"sour_belly", &enemy->SufferDamageAddScale, 1},
    };
    for (const auto& [family, scale, sign] : cases) {
        BuffEffectNode& node = Idle(family);
        const float before = *scale;
        // The enemy is passed as the target for every node, yet the wings have to strengthen the
        // player.
        Apply(node, *enemy, 2);
        EXPECT_GT((*scale - before) * sign, 0) << family;
        Run(node.Duration() + 0.1f);
        // Adding and subtracting floats need not cancel exactly, hence the tolerance.
        EXPECT_NEAR(*scale, before, 1e-6f) << family;
    }
}

TEST_F(Battle, AnAreaBuffsWhoeverInsideMayTakeItAndGrows)
{
    auto& traps = *Equip({"startled_heart", "snap_trap"}).As<SummonEffectNode>();
    BuffEffectNode& wing =
        *Chain(*SkillNodeEx::GetBrain(traps), {"swelling_intestine", "war_wing"}).As<BuffEffectNode>();
    const float reach = wing.ParentNode()->Range(&Player::I());
    // The enemy stands nearer than the trap, at 0.6 of the reach against 0.8. The growing area
    // covers it first, so its lack of a buff comes from its side and not from its distance.
    const Ref<Actor> enemy = SpawnTarget({-0.6f * reach, 0});
    traps.Effect(&Player::I(), Player::I().Position() + Vector2{0.8f * reach, 0});
    const Ref<Actor> trap = traps.summonedLst.at(0);
    ASSERT_TRUE(RunUntil([&] { return trap->State == ActorState::Alive; }, 3));

    // Long enough for the area to grow as far as the trap within the three seconds allowed below.
    wing.duration = 4;
    wing.Effect(&Player::I());
    // The area starts small: after half a second it has reached the player at its centre but not
    // the trap.
    Run(0.5f);
    EXPECT_FALSE(Player::I().Buffs.empty());
    EXPECT_TRUE(trap->Buffs.empty());
    EXPECT_TRUE(RunUntil([&] { return !trap->Buffs.empty(); }, 3));
    EXPECT_TRUE(enemy->Buffs.empty());
}

TEST_F(Battle, AnAuraFollowsItsBearerShrinksAndGoesWithTheBattle)
{
    Player& player = Player::I();
    const Ref<Actor> ahead = SpawnTarget({9, 2}), behind = SpawnTarget({-6, 0});
    Equip({"sighing_lung", "sour_belly"});
    auto& auras = SkillManager::I().AuraDic;
    ASSERT_TRUE(RunUntil([&] { return !auras.Empty(); }, 4));
    const Ref<AreaSkillAura> aura = auras.Values().at(0).at(0);
    Run(0.3f);
    // The target ahead is out of range from where the aura began. It gets its buff only after the
    // player has walked towards it, which shows that the aura moves along.
    EXPECT_TRUE(ahead->Buffs.empty());

    Drive::Finger thumb(Session(), 0);
    thumb.Steer({1, 0});
    EXPECT_TRUE(RunUntil([&] { return !ahead->Buffs.empty(); }, 1.5f));
    // GetRange is the present reach and Range the full one, so the aura has lost more than a
    // twentieth by now.
    EXPECT_LT(aura->GetRange(), 0.95f * aura->Range);
    EXPECT_TRUE(behind->Buffs.empty());
    EXPECT_TRUE(player.Buffs.empty());

    EventHub::I().NotifyBattleEndWithLevel(true);
    Run(1);
    EXPECT_TRUE(auras.Empty());
}

TEST_F(Battle, OnlyPlainEnemiesAreRemovedForStraying)
{
    const Ref<Actor> burr = StandingAt(Burr, {8, 0}), brute = StandingAt(Brute, {-8, 0});
    Run(2);
    // Both are shifted by the same distance and no frame runs before the sweep, so their kind
    // alone decides who is removed.
    for (Actor* actor : {burr.Get(), brute.Get()})
        actor->y += GameConfig::I().RemoveDistance;
    LevelManager::I().OnTrainMode = false;
    GameCore::I().Get<BattleManager>()->RemoveEnemiesFarAway();
    EXPECT_FALSE(ListContains(Player::I().Map()->Actors, burr));
    EXPECT_TRUE(ListContains(Player::I().Map()->Actors, brute));
}

TEST_F(Battle, ElitesSpeedUpOnlyOnTheHardDifficulties)
{
    const Ref<Actor> brute = StandingAt(Brute, {8, 0});
    // The configuration and the local copy get the same short interval, so the test need not wait
    // for the usual one.
    const float interval = GameConfig::I().MonsterSpeedUpInterval = 0.5f;
    Player::I().PlayerGameData.Difficulty = Difficulty::Two;
    ASSERT_TRUE(RunUntil([&] { return brute->State == ActorState::Alive; }, 3));
    const float before = brute->ExtraSpeedAddScale;
    Run(interval + 0.1f);
    EXPECT_EQ(brute->ExtraSpeedAddScale, before);
    Player::I().PlayerGameData.Difficulty = Difficulty::Three;
    Run(interval);
    // The configured value is in percent, and one interval adds it once.
    EXPECT_FLOAT_EQ(brute->ExtraSpeedAddScale, before + GameConfig::I().MonsterSpeedUpValue / 100);
}

TEST_F(Battle, BossesBringOneRingThatHurtsAndGoesWithTheLast)
{
    const auto rings = [] { return MapSceneManager::CurMapScene->Owner().GetAllInChildren<DeathRingObj>(true).size(); };
    ActorList bosses;
    // Keeps the bosses as they are added and stops them, so that they do not reach the player and
    // add hits of their own.
    EventHub::I().OnAddActor.Add([&](Actor& actor) { bosses.emplace_back(actor)->SpeedBase = 0; });
    for (int i = 0; i < 2; ++i)
        EventHub::I().NotifyEnemyFormation("maw");
    ASSERT_TRUE(RunUntil([&] { return bosses.size() == 2 && bosses[1]->State == ActorState::Alive; }, 6));
    // The second boss joins the ring of the first instead of bringing another.
    EXPECT_EQ(rings(), 1U);

    bool touched = false;
    EventHub::I().OnActorTouchNoneActor.Add([&](Actor&, const std::string& tag) { touched |= tag == "deathring"; });
    Player::I().GodMode = false;
    const int32_t full = Player::I().HP;
    Drive::Finger thumb(Session(), 0);
    thumb.Steer({0, 1});
    EXPECT_TRUE(RunUntil([&] { return touched; }, 4));
    EXPECT_EQ(Player::I().HP, full - 1);
    // The thumb still steers into the ring, so god mode protects the player for the rest of the
    // test.
    Player::I().GodMode = true;

    ActorManager::I().ActorDie(*bosses[0]);
    Run(1.5f);
    // One boss is still alive, so the ring has to stay.
    EXPECT_EQ(rings(), 1U);
    ActorManager::I().ActorDie(*bosses[1]);
    EXPECT_TRUE(RunUntil([&] { return rings() == 0; }, 3));
}

} // namespace
} // namespace Velmora

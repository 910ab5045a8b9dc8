/*
 * Plays short battles with real chains of organs and judges them by damage, firings, summons and
 * charges. A test hangs a chain on the player's brain, spawns enemies and runs the session until a
 * condition holds or the time is up. Damage by the last organ of a chain serves as proof that the
 * links before it have worked. The random graphs at the end check no particular organ but that a
 * large, arbitrary network survives a battle and falls silent after it.
 */
#include "actors/ActorManager.h"
#include "battlefield/MapRoomData.h"
#include "data/CsvManager.h"
#include "data/rows/NodeRows.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "nodegraph/BrainNode.h"
#include "nodegraph/SkillNodeFactory.h"
#include "nodegraph/SkillNodeManager.h"
#include "nodegraph/effects/SummonEffectNode.h"
#include "nodegraph/triggers/ChargeTriggerNode.h"
#include "progress/Player.h"
#include "shell/EventHub.h"
#include "support/game/GameTest.h"
#include "ui/audio/SoundManager.h"

namespace Velmora {
namespace {

// Ids of the actors to spawn: Burr comes in crowds, Brute alone, Maw as the boss with a million
// health, and Cell is there to be picked up.
constexpr int32_t Burr = 2001, Brute = 2101, Maw = 2201, Cell = 1040;

class GraphBattle : public GameTest {
protected:
    GraphBattle() { StartQuietBattle(); }

    // Spreads the actors evenly around the origin of the map: 8 of them stand 45 degrees apart,
    // and a single one stands at angle 0.
    static void SpawnRing(int32_t id, int count, float radius, std::optional<int32_t> hp)
    {
        for (int i = 0; i < count; ++i)
            Spawn(id, Vector2::FromAngle(360.0f * static_cast<float>(i) / static_cast<float>(count)) * radius, hp);
    }

    void ClearEnemies()
    {
        // Goes through a copy, because RemoveActor changes the list of actors that is being read.
        for (const Ref<Actor>& actor : SnapshotOf(Player::I().Map()->Actors))
            if (actor->Team == Team::Enemy)
                ActorManager::I().RemoveActor(*actor, "sceneclear");
        // Gives whatever is still under way a second to run out before the next chain is tried.
        Run(1);
    }

    // Sends waves until the organ has dealt damage, and clears the field.
    bool Fight(const SkillNode& organ)
    {
        const auto hasHit = [&] { return organ.LastWaveDamageSum > 0; };
        // Ends with the first hit, so a working chain is quick, while a silent one costs up to 6
        // waves of 3 seconds.
        for (int wave = 0; wave < 6 && !hasHit(); ++wave) {
            // The weak crowd dies quickly and the strong one lasts, so organs that wait for a kill
            // and organs that need a living target both get their chance.
            SpawnRing(Burr, 8, 4, 30);
            SpawnRing(Brute, 1, 5, 5000);
            RunUntil(hasHit, 3);
        }
        ClearEnemies();
        return hasHit();
    }
};

TEST_F(GraphBattle, TheStartingChainWaitsOneIntervalAndThenHits)
{
    SkillNode& spine = *Player::I().Brains[0]->ChildNodes[0];
    int firings = 0;
    EventHub::I().OnSkillNodeActivate.Add([&](SkillNode&) { ++firings; });
    const Ref<Actor> target = Spawn(Burr, {6, 0}, 1000);
    // Stops just short of the interval and then steps just past it: for an interval of 1 second,
    // at 0.9 and at 1.1. One firing in between proves both the wait and the length.
    Run(spine.GetInterval(&Player::I()) - 0.1f);
    EXPECT_EQ(firings, 0);
    Run(0.2f);
    EXPECT_EQ(firings, 1);
    EXPECT_TRUE(RunUntil([&] { return target->HP < 1000; }, 3));
}

TEST_F(GraphBattle, ABulletBringsARayWhoseCriticalHitBringsASummon)
{
    const Ref<SummonEffectNode> pups =
        Equip({"heavy_spine", "spitter", "touch_nerve", "spire_horn", "raw_nerve", "pup"}).As<SummonEffectNode>();
    // Two steps up from the summoner: its parent is the trigger for critical hits, and above that
    // is the ray whose hits count.
    SkillNode& horn = *pups->ParentNode()->ParentNode();
    SpawnTarget({5, 0});
    // Without critical hits the ray must do damage and still bring no summon. Only then is the
    // chance raised to 1, so the summon can be put down to the critical hit.
    horn.CritProbility = 0;
    ASSERT_TRUE(RunUntil([&] { return horn.LastWaveDamageSum > 0; }, 3));
    EXPECT_TRUE(pups->summonedLst.empty());
    horn.CritProbility = 1;
    pups->SummonCount = 10; // so deep down, little of it is left
    EXPECT_TRUE(RunUntil([&] { return !pups->summonedLst.empty(); }, 3));
}

TEST_F(GraphBattle, ATimerOnABulletFiresAlongItsPath)
{
    SpawnTarget({12, 0});
    // The parent of the last organ is the timer that rides on the bullet. It is sped up so that it
    // fires several times during one flight.
    Equip({"heavy_spine", "comb_tentacle", "quick_spine", "stomper"}).ParentNode()->AtkSpeed = 5000;
    // Distances from the player in whole units, each kept once. Four different ones show that the
    // attacks follow the bullet instead of repeating in one place.
    OrderedSet<int32_t> distances;
    EventHub::I().OnMeleeAttack.Add(
        [&](MeleeEffectNode&, Actor*, Vector2, Vector2 place) { distances.Add(ToInt(place.x - Player::I().x)); });
    EXPECT_TRUE(RunUntil([&] { return distances.Size() >= 4; }, 3.5f));
}

// A variant that waits for something special stays silent in a crowd that lacks it.
TEST_F(GraphBattle, SpecialHitsAndKillsIgnorePlainEnemies)
{
    for (const std::string_view trigger : {"bold_nerve", "cruel_nerve", "trophy_retina"}) {
        SkillNode& antler = Equip({"quick_spine", "stomper", trigger, "antler"});
        SpawnRing(Burr, 8, 3, 20);
        SpawnTarget({4, 0});
        Run(1.5f);
        // The organ above the trigger must have hit, or the silence of the last one would prove
        // nothing.
        EXPECT_GT(antler.ParentNode()->ParentNode()->LastWaveDamageSum, 0) << trigger;
        EXPECT_EQ(antler.LastWaveDamageSum, 0) << trigger;
        ClearEnemies();
    }
}

// The second chain of each pair brings about what the first one waits for.
TEST_F(GraphBattle, EveryConditionThatAnotherChainMeetsIsNoticed)
{
    const struct {
        // The first chain ends in the organ whose damage is checked, and the second only creates
        // the situation.
        std::initializer_list<std::string_view> waiting, helping;
    } pairs[] = {
        {{"battle_bladder", "antler"}, {"quick_spine", "stomper"}},
        {{"keen_bladder", "antler"}, {"quick_spine", "spitter", "sharp_cochlea", "stomper"}},
        {{"spite_bladder", "antler"}, {"deep_lung", "venom_sac"}},
        {{"feast_bladder", "antler"}, {"quick_spine", "stomper"}},
        {{"steady_spine", "stomper", "cruel_nerve", "antler"}, {"deep_lung", "tar_belly"}},
        {{"steady_spine", "punch_bag", "startled_heart", "antler"}, {"quick_spine", "stomper"}},
        {{"steady_spine", "cord_gland"}, {"steady_spine", "pup"}},
        {{"steady_spine", "rime_gland"}, {"deep_lung", "tar_belly"}},
        {{"steady_spine", "bile_gland"}, {"deep_lung", "sour_belly"}},
        {{"steady_spine", "pup", "steady_spine", "nectar_gland"}, {"steady_spine", "ghost_wing"}},
        {{"steady_spine", "sap_gland"}, {"heavy_spine", "lode_root"}},
    };
    for (const auto& [waiting, helping] : pairs) {
        const Ref<SkillNode> last = Equip(waiting);
        Chain(*Player::I().Brains[0], helping);
        // Called after the helping chain has been attached, so that both chains take part in the
        // fight.
        SkillNodeManager::I().PlayerBrainsEffect();
        EXPECT_TRUE(Fight(*last)) << *waiting.begin() << " ... " << last->Row().desc;
    }
}

TEST_F(GraphBattle, TrophiesAndPickedUpCellsFireTheirTriggers)
{
    SpawnTarget({2.5f, 2});
    const Ref<SkillNode> antler = Equip({"steady_spine", "stomper", "trophy_retina", "antler"});
    // With 30 health this one soon dies to the first organ, and its death is what the trigger
    // waits for. The sturdier target remains for the last organ to hit.
    Spawn(Brute, {3, 0}, 30);
    EXPECT_TRUE(RunUntil([&] { return antler->LastWaveDamageSum > 0; }, 5));

    const Ref<SkillNode> horn = Equip({"greedy_bladder", "spire_horn"});
    // Exactly as many cells as the trigger needs for a full charge, all within the player's reach.
    for (int cell = 0; cell < horn->ParentNode()->As<ICharge>()->MaxEnergy(); ++cell)
        Spawn(Cell, {1, 0});
    EXPECT_TRUE(RunUntil([&] { return horn->LastWaveDamageSum > 0; }, 3));
}

TEST_F(GraphBattle, EveryGanglionFiresAndGivesItsRebateOnlyOnItsCondition)
{
    // The family, the children hung below it, and the capacity that it should give back. Families
    // with a condition also appear with children that miss it, where 0 is expected.
    const std::tuple<std::string_view, std::vector<std::string_view>, int32_t> cases[] = {
        {"hungry_ganglion", {"claw", "spitter"}, 2},
        {"kindred_ganglion", {"claw", "jaw"}, 4},
        {"kindred_ganglion", {"claw", "spitter"}, 0},
        {"twin_ganglion", {"claw", "claw"}, 4},
        {"twin_ganglion", {"claw", "jaw"}, 0},
        {"nursing_ganglion", {"pup"}, 2},
        {"nursing_ganglion", {"claw"}, 0},
        {"motley_ganglion", {"claw", "jaw"}, 2},
        {"motley_ganglion", {"claw", "claw"}, 0},
        {"lone_ganglion", {"claw"}, 1},
    };
    int releases = 0;
    EventHub::I().OnActorFireSkill.Add([&](Actor*, SkillNode&) { ++releases; });
    for (const auto& [family, children, rebate] : cases) {
        SkillNode& ganglion = Equip({family});
        // Measured before the children are attached, so the test does not depend on the family's
        // own cost. A cost of 10 alone must become 6 with a rebate of 4.
        const int32_t alone = ganglion.As<INodeCapacity>()->GetCapacity();
        for (const std::string_view child : children)
            Chain(ganglion, {child});
        EXPECT_EQ(ganglion.As<INodeCapacity>()->GetCapacity(), alone - rebate) << family;
        // Drops what fired while the chain was being built, so that only the releases after the
        // new start count.
        releases = 0;
        SkillNodeManager::I().PlayerBrainsEffect();
        // Each child has to fire, so a family with two children must reach two releases within the
        // second.
        EXPECT_TRUE(RunUntil([&] { return releases == SizeOf(children); }, 1)) << family;
    }
}

// Each chain ends in an organ that deals damage only if every link before it has worked.
TEST_F(GraphBattle, EveryKindOfOrganDoesItsWork)
{
    const std::initializer_list<std::initializer_list<std::string_view>> chains = {
        {"lone_ganglion", "claw"},
        {"startled_heart", "stomper"},
        {"steady_spine", "bomb_tick", "failing_heart", "stomper"},
        {"steady_spine", "punch_bag", "steady_spine", "antler"},
        {"heavy_spine", "snap_trap", "echo_cochlea", "stomper"},
        {"steady_spine", "spitter", "touch_nerve", "lash_tail"},
        {"quick_spine", "jaw", "raw_nerve", "antler"},
        {"steady_spine", "antler", "eager_nerve", "twin_stinger"},
        {"steady_spine", "antler", "bold_nerve", "spire_horn"},
        {"heavy_spine", "stomper", "touch_nerve", "frost_belly", "fading_nerve", "antler"},
        {"winding_intestine", "acid_sac", "mourning_nerve", "stomper"},
        {"steady_spine", "stomper", "touch_nerve", "venom_sac"},
        {"steady_spine", "polyp", "calm_heart", "antler"},
        {"steady_spine", "burrower", "steady_spine", "antler"},
        {"steady_spine", "tinkerer", "steady_spine", "antler"},
        {"swelling_intestine", "ember_sac"},
        {"sighing_lung", "thorn_sac"},
        {"resting_bladder", "urchin"},
        {"steady_spine", "stink_bug", "restless_bladder", "antler"},
        {"steady_spine", "antler", "watchful_retina", "stomper"},
        {"steady_spine", "stomper", "killer_retina", "antler"},
        {"steady_spine", "spitter", "sharp_cochlea", "stomper"},
        {"steady_spine", "comb_tentacle", "quick_spine", "antler"},
        {"steady_spine", "halo_tentacle", "deep_lung", "acid_sac"},
        {"steady_spine", "war_wing", "steady_spine", "antler"},
        {"heavy_spine", "lode_root", "steady_spine", "spire_horn"},
        {"steady_spine", "silk_gland"},
        {"steady_spine", "hunter_gland", "muffled_cochlea", "stomper"},
    };
    for (const auto chain : chains) {
        const Ref<SkillNode> last = Equip(chain);
        // The message names the last two organs, so a chain needs at least two.
        EXPECT_TRUE(Fight(*last)) << *std::prev(chain.end(), 2) << " > " << *std::prev(chain.end());
    }
}

TEST_F(GraphBattle, ACalmHeartFiresAfterFourSecondsUnhurt)
{
    SpawnTarget({5, 0});
    const Ref<SkillNode> horn = Equip({"calm_heart", "spire_horn"});
    // The checks at 3.8 and 4.8 seconds enclose the 4 seconds: nothing may have been hit at the
    // first and something must have been at the second.
    Run(3.8f);
    EXPECT_EQ(horn->LastWaveDamageSum, 0);
    Run(1);
    EXPECT_GT(horn->LastWaveDamageSum, 0);
}

TEST_F(GraphBattle, EveryAttackFamilyHits)
{
    for (const auto& [id, row] : CsvManager::I().CsvSkillNodesDic) {
        const bool attacks = ListContains(std::array{16, 17, 23}, row->node_type);
        // One rarity is enough to try each family once. Organs marked as initial are left out.
        if (!attacks || row->init_node || row->quality != SkillNodeRarity::Low)
            continue;
        // The row's desc is also the name by which Equip finds the organ.
        const Ref<SkillNode> attack = Equip({"steady_spine", row->desc});
        SpawnRing(Burr, 10, 6, 500);
        EXPECT_TRUE(RunUntil([&] { return attack->LastWaveDamageSum > 0; }, 6)) << row->desc;
        ClearEnemies();
    }
}

TEST_F(GraphBattle, ABuffTwoLayersDownChangesTheLookAndTheSound)
{
    SkillNode& spitter = Equip({"steady_spine", "spitter"});
    // Read before the buff is attached, so that the change below can only come from the two organs
    // added after it.
    EXPECT_EQ(SkillNodeEx::GetMutationAniNameMeleeOrProjectile(&spitter), "glob_default");
    Chain(spitter, {"touch_nerve", "venom_sac"});
    EXPECT_EQ(SkillNodeEx::GetMutationAniNameMeleeOrProjectile(&spitter), "glob_poison");
    EXPECT_EQ(SkillNodeEx::GetOrganEffectSuffix(spitter), "spitter_poison");

    SpawnTarget({5, 0});
    // A source may have no clip at the moment, so this is checked before its name is read.
    const auto sounds = [](const AudioSource* source) { return source->clip && source->clip->Name() == "spit_poison"; };
    EXPECT_TRUE(RunUntil(
        [&] { return std::ranges::any_of(SoundManager::I().Owner().GetAllInChildren<AudioSource>(true), sounds); }, 2));
}

TEST_F(GraphBattle, AChargeCausedByTheFiringOnlyCounts)
{
    auto& bladder = *Equip({"battle_bladder", "spitter"}).ParentNode()->As<ChargeTriggerNode>();
    int firings = 0;
    EventHub::I().OnActorFireSkill.Add([&](Actor* sender, SkillNode&) {
        ++firings;
        // Fills the charge again while its own firing is still under way. If that fired at once,
        // the handler would call itself without end, so the charge must only be kept.
        bladder.CountAdd(*sender, bladder.MaxEnergy());
    });
    bladder.CountAdd(Player::I(), bladder.MaxEnergy());
    EXPECT_EQ(firings, 1);
    // The energy gained during the firing is not lost: it stands full, ready for the next
    // occasion.
    EXPECT_EQ(bladder.CurEnergy(), bladder.MaxEnergy());
}

// A death that a talent then cancels must not stop the player's standing still from counting.
TEST_F(GraphBattle, AStillnessChargeGoesOnAfterThePlayerIsSavedFromDeath)
{
    Equip({"resting_bladder", "urchin"});
    int charges = 0;
    EventHub::I().OnSkillChargeChange.Add([&](ICharge&, bool add) { charges += add ? 1 : 0; });
    ASSERT_TRUE(RunUntil([&] { return charges > 0; }, 1));
    // Only announces the death, without removing the player, which is how it looks to the organs
    // when a talent steps in.
    EventHub::I().NotifyOnActorDied(Player::I(), nullptr, nullptr);
    // Forgets the charges from before the announcement, so that the last check needs a new one.
    charges = 0;
    EXPECT_TRUE(RunUntil([&] { return charges > 0; }, 1));
}

TEST_F(GraphBattle, ASummonEffectorForgetsItsSummonsWhenItEnds)
{
    const Ref<SummonEffectNode> pups = Equip({"steady_spine", "pup"}).As<SummonEffectNode>();
    ASSERT_TRUE(RunUntil([&] { return pups->summonedLst.size() == 2; }, 5));
    EventHub::I().NotifyBattleEndWithLevel(true);
    // No time passes after the event, so the list must be emptied while the event is being
    // handled.
    EXPECT_TRUE(pups->summonedLst.empty());
}

// Any error, sanitizer report or runaway recursion fails these.
class RandomGraph : public GraphBattle, public testing::WithParamInterface<int32_t> {};

TEST_P(RandomGraph, FightsACrowdAndABossUntilTheBattleEndsInMidChain)
{
    Player& player = Player::I();
    // The seed fixes every draw below, so a graph that fails can be built again from its
    // parameter.
    DRandom dice(GetParam());
    const std::vector<const CsvSkillNode*> rows = CsvManager::I().CsvSkillNodesDic.Values();
    // Lifts the limit on what a brain can carry, which would otherwise refuse most of a graph this
    // large.
    EventHub::I().DlgBrainCapacityChange.Add([](BrainNode&, int& change) { change = 1000; });

    std::vector<Ref<SkillNode>> graph{player.Brains[0]};
    // Many random pairs do not fit together, so the number of tries is limited too and the loop
    // ends even if the graph stays small. The 24 include the brain.
    for (int tries = 0; tries < 20000 && graph.size() < 24; ++tries) {
        SkillNode& parent = *graph[dice.Next(0, SizeOf(graph))];
        const Ref<SkillNode> node = SkillNodeFactory::I().CreateNode(*rows[dice.Next(1, SizeOf(rows))], tries, 1);
        // A node that was accepted can become a parent itself, so the graph grows in depth as well
        // as in width. A refused one is dropped.
        if (SkillNodeManager::I().ConnectBySystem(parent, *node, dice.Next(0, 3)) == ConnectCheck::Success)
            graph.push_back(player.AllSkillNodes.emplace_back(node));
    }
    SkillNodeManager::I().PlayerBrainsEffect();

    Spawn(Maw, {8, 0}, 1'000'000);
    for (int wave = 0; wave < 3; ++wave) {
        SpawnRing(Burr, 20, 6, 80);
        Run(2);
    }
    EventHub::I().OnAfterExcuteDamageResult.Add([](DamageCalcResult&) {
        // Ends the battle from inside the handling of a hit, when the chain that dealt it is still
        // at work. The check keeps later hits from ending it a second time.
        if (!SkillNode::BattleEnd())
            EventHub::I().NotifyBattleEndWithLevel(true);
    });
    ASSERT_TRUE(RunUntil(SkillNode::BattleEnd, 10));

    int firings = 0;
    // Added only after the battle has ended, so a single firing in the 8 seconds that follow is
    // one too many.
    EventHub::I().OnSkillNodeActivate.Add([&](SkillNode&) { ++firings; });
    Run(8);
    EXPECT_EQ(firings, 0);
}

// The upper end is excluded, which gives the 12 seeds from 1 to 12.
INSTANTIATE_TEST_SUITE_P(Seeds, RandomGraph, testing::Range(1, 13));

} // namespace
} // namespace Velmora

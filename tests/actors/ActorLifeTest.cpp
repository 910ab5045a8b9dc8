/*
 * Follows an actor's hit points from its creation to its death in the Room fixture. The tests
 * place actors, call the actor system directly and listen on the hub. Some listeners just record
 * what happens, while others change the outcome through their reference arguments.
 */
#include "actors/Room.h"
#include "battlefield/GameConfig.h"
#include "data/rows/LevelRows.h"

#include <gmock/gmock.h>

namespace Velmora {
namespace {

using ActorLifeTest = Room;
using testing::ElementsAre;

TEST_F(ActorLifeTest, MonstersAreScaledToTheLevelUnlessAListenerDecides)
{
    CsvLevel level;
    player->CurCsvLevel = &level;
    const struct {
        MonsterType type;
        int32_t hp, scale, expected;
    } cases[] = {
        {MonsterType::Normal, 99, 150, 148},
        {MonsterType::Normal, 53, 100, 52},
        {MonsterType::Normal, IntMax, 500, IntMax},
        {MonsterType::Default, 99, 150, 99},
    };
    CsvActor& row = NewRow();
    for (const auto& [type, hp, scale, expected] : cases) {
        row.monstertype = type;
        row.hp = hp;
        level.hp_scale = scale;
        EXPECT_EQ(Place(row, 0, 0).MaxHP, expected) << hp;
    }

    row.monstertype = MonsterType::Normal;
    // The row still holds 99 with a scale of 150 from the loop, which would give 148 without this
    // listener.
    hub.OnCreatActorWithMaxHP.Add(listener, [](const CsvActor*, int& maxHP, bool& changed) {
        maxHP = 20;
        changed = true;
    });
    EXPECT_EQ(Place(row, 0, 0).HP, 20);
}

TEST_F(ActorLifeTest, EndlessEnemiesSpeedUpEveryFiveLevelsAfterTheFifteenth)
{
    player->EndlessMode = true;
    // The steps match whole fives after level 15: 4 / 5 is 0, 9 / 5 is 1 and 10 / 5 is 2.
    for (const auto& [levels, steps] : {std::pair{19, 0}, {24, 1}, {25, 2}}) {
        player->CurLevelCount = levels;
        EXPECT_FLOAT_EQ(Place(NewRow(), 0, 0).ExtraSpeedAddScale,
                        static_cast<float>(GameConfig::I().EndlessMonsterSpeedUp * steps) / 100);
    }
}

TEST_F(ActorLifeTest, ADeathRaisesItsEventsOnceAndInOrder)
{
    CsvActor& row = NewRow();
    Actor& enemy = Place(row, 1, 0);
    std::vector<std::string> seen;
    hub.OnActorLoseHP.Add(listener, [&](Actor&, int hp) { seen.push_back(fmt::format("lose {}", hp)); });
    hub.OnActorDied.Add(listener, [&](Actor& actor, Actor*, SkillNode*) {
        seen.emplace_back("died");
        // Asks for the same death again from inside its own event; the list below allows no second
        // round of events for that.
        actors.ActorDie(actor);
    });
    hub.DlgInterceptDie.Add(listener, [&](Actor&, bool&) { seen.emplace_back("veto?"); });
    hub.OnRemoveActor.Add(listener, [&](Actor&, const std::string& reason) { seen.push_back(reason); });
    hub.AfterActorDied.Add(listener, [&](Actor&) { seen.emplace_back("after"); });
    hub.OnActorDiedCheckLevelEnd.Add(listener, [&](Actor&) { seen.emplace_back("level?"); });

    actors.ActorLoseHP(enemy, 15, false, nullptr);
    // The actor is already gone, so "again" must not turn up among the reasons.
    actors.RemoveActor(enemy, "again");

    EXPECT_THAT(seen, ElementsAre("lose 15", "died", "veto?", "die", "after", "level?"));
    EXPECT_EQ(enemy.HP, 0);
    // The player is the one that remains.
    EXPECT_EQ(room->Actors.size(), 1U);
}

TEST_F(ActorLifeTest, AVetoedDeathLeavesOneHitPointButHasPaidItsExperience)
{
    CsvActor& row = NewRow();
    row.exp = 1;
    Actor& enemy = Place(row, 1, 0);
    hub.DlgInterceptDie.Add(listener, [](Actor&, bool& die) { die = false; });

    // The loss is far above the enemy's hit points, so it would die without the veto.
    actors.ActorLoseHP(enemy, 99, false, nullptr);

    EXPECT_EQ(enemy.State, ActorState::Alive);
    EXPECT_EQ(enemy.HP, 1);
    EXPECT_TRUE(enemy.Map());
    // The experience is not taken back when the death is called off.
    EXPECT_EQ(player->Exp, 1);
}

TEST_F(ActorLifeTest, ListenersCanSoftenOnlyALossThatIsNotForced)
{
    Actor& enemy = Place(NewRow(), 1, 0);
    hub.BeforeActorLoseHP.Add(listener, [](Actor&, int& hp) { hp /= 2; });
    actors.ActorLoseHP(enemy, 4, false, nullptr);
    // The enemy starts with 10, and the listener halves the loss of 4 to 2.
    EXPECT_EQ(enemy.HP, 8);
    actors.ActorLoseMaxHP(enemy, 4, true);
    // The forced loss skips the listener; a halved one would have left 4.
    EXPECT_EQ(enemy.HP, 2) << "capped at 6, then 4 lost in full";
}

TEST_F(ActorLifeTest, HealingIsScaledCappedAndNeverWraps)
{
    Actor& actor = Place(NewRow(), 1, 0);
    actor.MaxHP = 100;
    actor.ExTreatAddScale = 0.25f;
    int excess = 0;
    hub.OnOverfollowAddHP.Add(listener, [&](Actor&, int amount) { excess = amount; });

    actors.ActorAddHP(actor, 10);
    // 10 healed with a quarter added is 12.5, cut to 12, on top of the 10 it starts with.
    EXPECT_EQ(actor.HP, 22);
    actors.ActorAddHP(actor, IntMax);
    EXPECT_EQ(actor.HP, 100);
    // The scaled amount stops at the largest int, and 78 of it fill the gap from 22 to 100.
    EXPECT_EQ(excess, IntMax - 78);
}

} // namespace
} // namespace Velmora

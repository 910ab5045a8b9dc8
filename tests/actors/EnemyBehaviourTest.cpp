/*
 * Places units of different AI types in a room and checks the state in which each machine settles
 * and the place it heads for. The movement is read from the hub's notifications, which the fixture
 * stores in goal and walking.
 */
#include "actors/Room.h"
#include "framework/states/StateMachine.h"

namespace Velmora {
namespace {

class EnemyBehaviourTest : public Room {
protected:
    void SetUp() override
    {
        Room::SetUp();
        hub.OnNotifyActorAIMove.Add(listener, [this](Actor&, float x, float y) { goal = {x, y}; });
        hub.OnNotifyActorAIKeepMoving.Add(listener, [this](Actor&, bool keep) { walking = keep; });
    }

    // Team 1 sets the unit against the rows that NewRow gives unchanged, which makes those its
    // targets.
    static CsvActor& Minion(AIType behaviour)
    {
        CsvActor& row = NewRow(behaviour);
        row.team = 1;
        return row;
    }

    // The state in which the unit's machine comes to rest.
    static std::string Settled(const Actor& unit)
    {
        Play(0.2f);
        return AIExt::GetAIStateMachine(unit)->CurrentState();
    }

    // Holds the last goal announced by any unit, so a test should have only one unit whose goal
    // matters.
    Vector2 goal;
    bool walking = false;
};

TEST_F(EnemyBehaviourTest, AChaserPicksANewTargetWhenItsOwnDiesOrLeaves)
{
    Actor& first = Place(NewRow(), 8, 0);
    Actor& second = Place(NewRow(), 2, 0);
    Actor& third = Place(NewRow(), 0, 3);
    Actor& hunter = Place(Minion(AIType::Chase), 0, 0);
    EXPECT_EQ(Settled(hunter), "chasing");
    EXPECT_EQ(goal, first.Position()) << "the first in the room, not the nearest";

    actors.ActorDie(first);
    Settled(hunter);
    EXPECT_EQ(goal, second.Position());

    // The target is still alive but far outside the room, which must count as leaving.
    second.x = 50;
    Settled(hunter);
    EXPECT_EQ(goal, third.Position());
    EXPECT_TRUE(walking);

    actors.ActorDie(third);
    EXPECT_EQ(Settled(hunter), "findingTarget");
    EXPECT_FALSE(walking);
}

TEST_F(EnemyBehaviourTest, ACowardKeepsThePlayerBetweenItsTwoRanges)
{
    CsvActor& row = NewRow(AIType::ChaseEscapeAttack);
    // 500 and 200 stand for distances of 5 and 2, and both limits count as inside: at 5 it
    // attacks, at 2 it escapes.
    row.attack_range = 500;
    row.escape_range = 200;
    Actor& coward = Place(row, 0, 0);
    for (const auto& [distance, state] :
         {std::pair{7.0f, "chasing"}, {5.0f, "attacking"}, {2.0f, "escaping"}, {3.0f, "attacking"}}) {
        coward.x = distance;
        EXPECT_EQ(Settled(coward), state) << distance;
    }
}

TEST_F(EnemyBehaviourTest, ABotBlowsUpOnceInsideItsOwnTick)
{
    Actor& enemy = Place(NewRow(), 5, 5);
    Actor& bot = Place(Minion(AIType::ExplosiveBot), 0, 0);
    int deaths = 0;
    hub.OnActorDied.Add(listener, [&](Actor&, Actor*, SkillNode*) { ++deaths; });
    EXPECT_EQ(Settled(bot), "finding");
    EXPECT_EQ(goal, enemy.Position());

    // This puts the enemy about 1.98 units from where the bot was placed. The bot dies during its
    // own update, and its machine must be gone afterwards.
    enemy.SetPos({1.4f, 1.4f});
    Play(0.2f);
    EXPECT_EQ(deaths, 1);
    EXPECT_FALSE(AIExt::GetAIStateMachine(bot));
}

TEST_F(EnemyBehaviourTest, EachHelperHeadsForItsOwnKindOfPlace)
{
    CsvActor& trap = Minion(AIType::Dummy);
    trap.type = ActorType::Trap;
    Place(trap, -3, 0);
    Place(NewRow(), 0, 6);
    const std::pair<AIType, Vector2> cases[] = {
        {AIType::FollowPlayer, {0, 0}},
        {AIType::TroubleMaker, {-3, 0}},
        {AIType::StinkyBug, {0, 6}},
        {AIType::ExplosiveChild, {0, 6}},
    };
    for (const auto& [behaviour, place] : cases) {
        // A place that no case expects, so a helper that announces nothing cannot pass with the
        // goal of the one before.
        goal = {99, 99};
        Actor& helper = Place(Minion(behaviour), 4, 0);
        Settled(helper);
        EXPECT_EQ(goal, place) << static_cast<int>(behaviour);
        // Removed so that its later goals do not overwrite those of the next helper.
        actors.RemoveActor(helper, "noani");
    }
}

} // namespace
} // namespace Velmora

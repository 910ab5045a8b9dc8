/*
 * Checks whom an actor treats as an enemy and whom its searches find. The first test compares the
 * whole team table, the others place actors in the Room fixture and search from the player.
 */
#include "actors/ActorExt.h"

#include "actors/Room.h"

namespace Velmora {
namespace {

using ActorExtTest = Room;

TEST(TeamsTest, ThePlayerMayHitWhatDoesNotFightBack)
{
    // The columns use this same order. The relation is not mutual: the player's row marks
    // TrainDummy, but the row of TrainDummy does not mark the player.
    const Team teams[] = {Team::Player,     Team::Enemy,      Team::Chaos,   Team::CanHitByPlayerSummoned,
                          Team::TrainDummy, Team::Neutrality, Team::UnDefine};
    // A row for each searcher, with an x for each of its enemies.
    const char* expected[] = {".xxxx.x", "x.xxx.x", "xx....x", ".x....x", ".x....x", "......x", "xxxxxxx"};
    for (size_t i = 0; i < std::size(teams); ++i) {
        std::string row;
        for (const Team other : teams)
            row += ActorExt::IsEnemy(teams[i], other) ? 'x' : '.';
        EXPECT_EQ(row, expected[i]);
    }
}

TEST_F(ActorExtTest, SearchesUseTheirOwnMeasureAndPreferTheFirst)
{
    Actor& straight = Place(NewRow(), 3, 0);
    Actor& diagonal = Place(NewRow(), 2, 2);
    Actor& edge = Place(NewRow(), 0, 20);
    Place(NewRow(), 15, 15); // farther, but out of the player's diamond of sight

    EXPECT_EQ(ActorExt::GetNearestActor(*player), &diagonal);
    // From (0, 0) the diagonal actor is about 2.83 away in a straight line and so nearest, yet its
    // 2 + 2 = 4 steps along the axes exceed the range of 3.
    EXPECT_FALSE(ActorExt::IsInRange(*player, diagonal, 3));
    EXPECT_EQ(ActorExt::GetFarthestEnemy(*player), &edge);
    EXPECT_EQ(ActorExt::GetHPLowestEnemy(*player), &straight);
    EXPECT_EQ(ActorExt::GetFirstActorInRange(*player, 3, false), player.Get());
    EXPECT_EQ(ActorExt::GetFirstActorInRange(*player, 3, true), &straight);
}

TEST_F(ActorExtTest, TheThickOfTheEnemiesFollowsThemAsTheyMove)
{
    EXPECT_EQ(ActorExt::GetEnemysCenterPosInPlayerSight(*player), Vector2::Zero);
    Place(NewRow(), -5, 0);
    Place(NewRow(), 5, 0);
    Actor& walker = Place(NewRow(), 5, 1);
    EXPECT_GT(ActorExt::GetEnemysCenterPosInPlayerSight(*player).x, 4);
    // A plain mean would give about 1.67 before this move and -1.67 after it; the result has to
    // lie with the larger group.
    walker.x = -5;
    EXPECT_LT(ActorExt::GetEnemysCenterPosInPlayerSight(*player).x, -4);
}

} // namespace
} // namespace Velmora

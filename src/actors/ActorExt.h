#pragma once

#include "actors/ExperimentTargetType.h"
#include "actors/RelPos.h"
#include "actors/Team.h"
#include "framework/geometry/Dir.h"
#include "framework/geometry/Pos.h"
#include "shell/Prelude.h"

namespace Dravik {
class DRandom;
}

namespace Velmora {

class Actor;
class ActorObj;
class CsvActor;
class MapRoomData;

// An empty filter lets every actor pass.
using ActorFilter = std::function<bool(Actor&)>;

// Questions about actors: where they stand to each other, who may hit whom, and searches of their room. Searches walk
// the room in list order and the first actor wins a tie. Two measures of distance are in use, and which one a query
// takes is part of the game's balance.
namespace ActorExt {

// Where `a` stands, seen from `b`.
RelPos GetRelPos(Pos a, Pos b);
RelPos GetRelPos(const Actor& me, const Actor& target);
// The target lies exactly on the axis that `me` faces.
bool IsFaceTo(const Actor& me, const Actor& target);
bool IsUDLR(const Actor& me, const Actor& target);
bool IsSamePosOrFaceTo(const Actor& me, const Actor& target);
Pos ToPos(Dir dir);
// The direction with the signs of `pos`; `Right` for the zero vector.
Dir ToDir(Pos pos);

// Manhattan distances.
float Distance(Pos a, Pos b);
float Distance(const Actor& me, const Actor& target);
float DistanceFromWeapon(const Actor& me, const Actor& target);
bool IsInRange(const Actor& me, const Actor& target, float dis);
bool CheckActorInPlayerSight(const Actor& target);

// Straight-line distances.
float CalActorsDistance(const Actor& self, const Actor& target);
float CalActorsAndPOsDistance(const Actor& self, Pos pos);

// Not symmetric: the player may hit dummies and some of its own summons, which do not fight back. Supplies take their
// summoner's side.
bool IsEnemy(const Actor& me, const Actor& target);
bool IsEnemy(Team t, const Actor& target);
bool IsEnemy(Team t0, Team t1);
// The plain rule: the teams share no bit.
bool IsEnemyEach(Team t0, Team t1);
// Whether the buff's row aims it at the target's side.
bool CheckBuffCanAdd(const Actor* releaser, const Actor& target, int32_t buffID);

// The nearest other actor in a straight line; none when `actor` is in no room. The searches after this one throw then.
Actor* GetNearestActor(const Actor& actor, const ActorFilter& filter = {});
// Only enemies in the player's sight count.
Actor* GetFarthestEnemy(const Actor& target, const ActorFilter& filter = {});
Actor* GetHPLowestEnemy(const Actor& target, const ActorFilter& filter = {});
// No buff singles an enemy out, so this finds none and an attack aimed by it falls back to a random point.
Actor* GetWithBuffEnemy(const Actor& target, const std::string& buffID, const ActorFilter& filter = {});
// Draws nothing when there is no candidate.
Actor* GetVisibleRandomEnemyActor(MapRoomData& roomData, const Actor& target, const ActorFilter& filter,
                                  DRandom& RandomSeed);
// Straight-line range, inclusive. Mind the flag: when `containSelf` is set, the searcher is *skipped*.
Actor* GetFirstActorInRange(const Actor& actor, float d, bool containSelf, const ActorFilter& filter = {});
std::vector<Ref<Actor>> GetActorsInRange(const Actor& actor, float r, bool containSelf, const ActorFilter& filter = {});
// The centre of the circle of radius 1 that covers the most enemy units in the player's sight; the actor's own
// position when there are none.
Vector2 GetEnemysCenterPosInPlayerSight(const Actor& actor);
Pos GetEnemysCenterPos(const Actor& actor);
// An unseeded random point within `d` of the actor, or its own position when that point is outside the room.
Pos GetNearbyPos(const Actor& a, float d);

bool ExistDebuff(const Actor& target);
bool IsEliteOrBoss(const CsvActor& Csv);
bool IsBoss(const Actor& actor);
ExperimentTargetType GetExperimentTargetType(const Actor& actor);
// The actor's view in the current map scene, once it is born.
ActorObj* GetActorObj(Actor& actor);

// Freezing goes through buffs and actors own no skills of their own, so the first has no effect and the second is
// false.
inline void SetActorFreezeState(Actor& /*target*/, Actor* /*releaser*/) {}
inline bool CheckAllActorSkillsCondition(const Actor& /*actor*/, const ActorFilter& /*filter*/)
{
    return false;
}

} // namespace ActorExt
} // namespace Velmora

// The queries of ActorExt that look through a room or an actor's buffs.

#include "actors/Actor.h"
#include "actors/ActorExt.h"
#include "base/Entropy.h"
#include "battlefield/MapEx.h"
#include "battlefield/MapRoomData.h"
#include "battlefield/MapScene.h"
#include "battlefield/MapSceneManager.h"
#include "framework/collections/FC.h"
#include "framework/geometry/Utils.h"
#include "skills/buffs/AbnormalBuff.h"

namespace Velmora::ActorExt {
namespace {

// Lowest needs a score strictly below this, so an actor that scores this much or more is not
// found.
constexpr float SearchBound = 2147483648.0f;

const std::vector<Ref<Actor>>& RoomOf(const Actor& actor)
{
    // This is the room's live list, not a copy: a filter must not add or remove actors while a
    // search walks it.
    return Require(actor.Map()).Actors;
}

bool Passes(Actor& actor, const ActorFilter& filter)
{
    return !filter || filter(actor);
}

// The first of the accepted actors with the lowest score.
template <class Accept, class Score>
Actor* Lowest(const std::vector<Ref<Actor>>& actors, Accept accept, Score score)
{
    Actor* best = nullptr;
    float lowest = SearchBound;
    for (const Ref<Actor>& actor : actors) {
        const float value = score(*actor);
        // The score is tested first, so the filter runs just for actors that would beat the best
        // so far. The strict comparison keeps the earlier actor on a tie: scores 5, 3, 3 give the
        // second.
        if (value < lowest && accept(*actor)) {
            lowest = value;
            best = actor;
        }
    }
    return best;
}

bool IsWithin(const Actor& searcher, Actor& other, float range, bool skipSelf, const ActorFilter& filter)
{
    return !(skipSelf && &other == &searcher) && CalActorsDistance(searcher, other) <= range && Passes(other, filter);
}

} // namespace

Actor* GetNearestActor(const Actor& actor, const ActorFilter& filter)
{
    if (!actor.Map())
        return nullptr;
    return Lowest(
        RoomOf(actor), [&](Actor& other) { return &other != &actor && Passes(other, filter); },
        [&](const Actor& other) { return CalActorsDistance(actor, other); });
}

Actor* GetFarthestEnemy(const Actor& target, const ActorFilter& filter)
{
    return Lowest(
        RoomOf(target),
        [&](Actor& other) { return Passes(other, filter) && IsEnemy(target, other) && CheckActorInPlayerSight(other); },
        [&](const Actor& other) { return -CalActorsDistance(target, other); });
}

Actor* GetHPLowestEnemy(const Actor& target, const ActorFilter& filter)
{
    return Lowest(
        RoomOf(target), [&](Actor& other) { return Passes(other, filter) && IsEnemy(target, other); },
        [](const Actor& other) { return static_cast<float>(other.HP); });
}

Actor* GetWithBuffEnemy(const Actor& /*target*/, const std::string& /*buffID*/, const ActorFilter& /*filter*/)
{
    return nullptr;
}

Actor* GetVisibleRandomEnemyActor(MapRoomData& roomData, const Actor& target, const ActorFilter& filter,
                                  DRandom& RandomSeed)
{
    // The choice draws from the caller's generator, unlike GetNearbyPos, which uses Entropy.
    return FC::GetRandomOne(roomData.GetAllEnemys(target, filter), RandomSeed);
}

Actor* GetFirstActorInRange(const Actor& actor, float d, bool containSelf, const ActorFilter& filter)
{
    for (const Ref<Actor>& other : RoomOf(actor))
        if (IsWithin(actor, *other, d, containSelf, filter))
            return other;
    return nullptr;
}

std::vector<Ref<Actor>> GetActorsInRange(const Actor& actor, float r, bool containSelf, const ActorFilter& filter)
{
    std::vector<Ref<Actor>> found;
    for (const Ref<Actor>& other : RoomOf(actor))
        if (IsWithin(actor, *other, r, containSelf, filter))
            found.push_back(other);
    return found;
}

Vector2 GetEnemysCenterPosInPlayerSight(const Actor& actor)
{
    // Every summon asks this in every frame, about the same crowd, so the last answer is kept with its points.
    static std::vector<Vector2> points;
    // The buffers and the answer are shared by every caller without a lock, so calls from two
    // threads at once would race.
    static std::vector<Vector2> solvedPoints;
    static Vector2 solvedCenter;

    points.clear();
    for (const Ref<Actor>& other : RoomOf(actor))
        if (other->actorType == ActorType::Unit && IsEnemy(actor, *other) && CheckActorInPlayerSight(*other))
            points.push_back(other->Position());
    if (points.empty())
        return actor.Position();
    // The comparison covers order as well as values, so one moved enemy or a reordered room solves
    // the circle again. An unchanged crowd skips GetCircleMaxNum. The swap stores the new points
    // and leaves the old buffer in `points`, which the next call clears.
    if (points != solvedPoints) {
        solvedCenter = MapEx::GetCircleMaxNum(points, 1).first;
        solvedPoints.swap(points);
    }
    return solvedCenter;
}

Pos GetEnemysCenterPos(const Actor& actor)
{
    return Utils::ToPos(GetEnemysCenterPosInPlayerSight(actor));
}

Pos GetNearbyPos(const Actor& a, float d)
{
    const float angle = Entropy::Range(0.0f, 2 * Pi);
    const float radius = Entropy::Range(0.0f, d);
    const Vector2 point = a.Position() + Vector2{std::cos(angle), std::sin(angle)} * radius;
    MapRoomData* room = a.Map();
    // A point off the map is not drawn again; the actor's own position is used, as it is without a
    // room.
    return room && MapEx::CheckPointInMap(*room, point) ? Utils::ToPos(point) : a.Pos();
}

bool ExistDebuff(const Actor& target)
{
    // What counts is the buff's type, not what it does to the target.
    return std::ranges::any_of(target.Buffs, [](const Ref<ActorBuff>& buff) { return buff->Is<AbnormalBuff>(); });
}

ActorObj* GetActorObj(Actor& actor)
{
    MapScene* scene = MapSceneManager::CurMapScene;
    return scene ? scene->GetActorObj(actor) : nullptr;
}

} // namespace Velmora::ActorExt

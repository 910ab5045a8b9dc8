/*
 * Answers a battle's spatial questions from the views and cells of the current map scene. The
 * shape queries each build an area with a circle round it and leave the walk over the actors to
 * ActorsTouching. GetAttackDir asks FindTarget for a point and falls back on a random one. Random
 * draws advance the generator they are given, so adding or dropping a draw changes what later
 * callers get.
 */
#include "battlefield/MapEx.h"

#include "actors/Actor.h"
#include "actors/ActorExt.h"
#include "actors/view/ActorObj.h"
#include "battlefield/MapScene.h"
#include "battlefield/MapSceneManager.h"
#include "engine/render/Camera.h"
#include "framework/geometry/GeometryExtension.h"
#include "framework/geometry/Sector.h"
#include "progress/Player.h"

namespace Velmora {

namespace {

using namespace Geometry;

// The room's actors whose views `touches`. `reach` is the radius of a circle round `center` that holds the whole shape:
// most of a crowd is turned away by that one comparison. The scene lists its views in the room's order, so walking
// them spares a lookup for each actor.
template <class Touches>
std::vector<Ref<Actor>> ActorsTouching(const MapRoomData& room, Vector2 center, float reach,
                                       const MapEx::Filter& filter, Touches touches)
{
    std::vector<Ref<Actor>> found;
    const MapScene* scene = MapSceneManager::CurMapScene;
    if (!scene)
        return found;
    for (const auto& [actor, view] : scene->ActorDic) {
        // Squares are compared to spare a root: a reach of 3 and a diagonal of 2 turn away every
        // view whose centre is more than 25 squared units off.
        const float limit = reach + view->RectangleBound.Diagonal;
        if ((view->HitCenter() - center).SqrLength() > limit * limit || !view->GetActorCollider())
            continue;
        // The scene's views are not taken to belong to `room`, so the actor's own room is
        // compared. The filter is the caller's code and runs last.
        if (touches(view->HitRectangle()) && actor->Map() == &room && (!filter || filter(*actor)))
            found.push_back(actor);
    }
    return found;
}

// None when the logic finds nothing to aim at.
std::optional<Vector2> FindTarget(MapRoomData& room, const Actor& atker, Vector2 pos, AutoAttackDirLogic logic,
                                  const std::string& buff, const MapEx::Filter& filter)
{
    const Actor* target = nullptr;
    switch (logic) {
    case AutoAttackDirLogic::Randoom: break;
    case AutoAttackDirLogic::Farthest: target = ActorExt::GetFarthestEnemy(atker, filter); break;
    case AutoAttackDirLogic::Nearthest:
        target = ActorExt::GetNearestActor(
            atker, [&](Actor& other) { return ActorExt::IsEnemy(atker, other) && (!filter || filter(other)); });
        break;
    // Yields a point between enemies instead of an actor, and does not consult the filter. A
    // centre within 0.00001 units of `pos` gives no usable direction and counts as no target.
    case AutoAttackDirLogic::Most:
        if (const Vector2 center = ActorExt::GetEnemysCenterPosInPlayerSight(atker);
            (center - pos).SqrLength() >= 1e-10f)
            return center;
        break;
    case AutoAttackDirLogic::HPlowest: target = ActorExt::GetHPLowestEnemy(atker, filter); break;
    case AutoAttackDirLogic::SpecialBuff: target = ActorExt::GetWithBuffEnemy(atker, buff, filter); break;
    case AutoAttackDirLogic::RandomEnemy:
        target = ActorExt::GetVisibleRandomEnemyActor(room, atker, filter, Player::I().BattleDRandom);
        break;
    }
    return target ? std::optional(target->Position()) : std::nullopt;
}

} // namespace

bool MapEx::CheckPointInMap(const MapRoomData& data, Vector2 p)
{
    const MapScene* scene = MapSceneManager::CurMapScene;
    if (!scene)
        return false;
    if (!data.IsNorMormalMap)
        return data.RectOutWall.Contains(p);
    return std::ranges::any_of(scene->MapRoomData->MapWithOutWall, [p](const Rect& cell) { return cell.Contains(p); });
}

// Draws a direction and then a distance in hundredths: a range of 1 gives 0.01 to 0.99. Both draws
// are made even if the point is then refused. The saturating product keeps a huge range from
// overflowing.
Vector2 MapEx::GetRandomPosAtMap(const MapRoomData& roomData, Vector2 pos, int32_t range, DRandom& RandomSeed)
{
    const Vector2 direction = GetRandomDir(RandomSeed);
    const float distance = static_cast<float>(RandomSeed.Next(1, SaturatingMul(range, 100))) / 100;
    const Vector2 candidate = pos + direction * distance;
    return CheckPointInMap(roomData, candidate) ? candidate : pos;
}

Vector2 MapEx::GetRandomDir(DRandom& RandomSeed)
{
    return Vector2::FromAngle(static_cast<float>(RandomSeed.Next(0, 360)));
}

Vector2 MapEx::GetRandomDir(Vector2 pos, DRandom& RandomSeed)
{
    return (pos + GetRandomDir(RandomSeed)).Normalized();
}

std::vector<Ref<Actor>> MapEx::GetActorsInRectangle(const MapRoomData& roomData, Vector2 pos, Vector2 dir, float width,
                                                    float heigh, const Filter& filter)
{
    // The centre lies half of `heigh` ahead: from (0, 0) along (1, 0) with a `heigh` of 4 it is
    // (2, 0). `dir` must have length 1, or the area shifts. With a width of 3 the diagonal is 5
    // and the reach 2.5.
    Rectangle area;
    area.Init(pos + dir * heigh * 0.5f, width, heigh, dir.Perpendicular(), dir);
    return ActorsTouching(roomData, area.Center, area.Diagonal / 2, filter, [&](const Rectangle& body) {
        return GeometryExtension::RectangleIntersectRectangle(body, area);
    });
}

std::vector<Ref<Actor>> MapEx::GetActorsInSector(const MapRoomData& roomData, Vector2 so, float r, float ha,
                                                 Vector2 dir, const Filter& filter)
{
    // Above 90 the whole opening passes 180 degrees and the shape is no longer convex, so it is
    // tested as two sectors. A body that touches both is still listed once, since the two tests
    // are joined into one answer.
    const bool split = ha > 90;
    std::array<Sector, 2> parts;
    if (split)
        parts = Sector::Split(so, dir, r, ha);
    else
        parts[0].Init(so, dir, r, ha);
    return ActorsTouching(roomData, so, r, filter, [&](const Rectangle& body) {
        return GeometryExtension::SectorIntersectRectangle(parts[0], body) ||
               (split && GeometryExtension::SectorIntersectRectangle(parts[1], body));
    });
}

Vector2 MapEx::GetAttackDir(MapRoomData& roomData, const Actor* atker, Vector2 pos, AutoAttackDirLogic dirLogic,
                            const std::string& atkbuffid, const Filter& filter)
{
    // A row without a logic aims at the world's origin.
    if (dirLogic < AutoAttackDirLogic::Randoom || dirLogic > AutoAttackDirLogic::RandomEnemy)
        return (-pos).Normalized();

    std::optional<Vector2> target;
    if (atker && atker->Map())
        target = FindTarget(roomData, *atker, pos, dirLogic, atkbuffid, filter);
    // Only the direction of the drawn point matters here, as its distance drops out in the
    // normalising.
    if (!target)
        target = GetRandomPosAtMap(roomData, pos, 1, Player::I().BattleDRandom);
    return (*target - pos).Normalized();
}

Vector2 MapEx::GetAttackDir(MapRoomData& roomData, const Actor& atker, AutoAttackDirLogic dirLogic,
                            const std::string& atkbuffid)
{
    return GetAttackDir(roomData, &atker, atker.Position(), dirLogic, atkbuffid);
}

// Judges the actor's position alone: one whose body reaches into the view while its position lies
// outside does not count. The viewport runs from 0 to 1 on both axes.
bool MapEx::CheckActorInSceen(const Actor& target)
{
    const Vector2 point = Require(Camera::Main()).WorldToViewportPoint(target.Position());
    return point.x > 0 && point.x < 1 && point.y > 0 && point.y < 1;
}

} // namespace Velmora

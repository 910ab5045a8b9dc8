#pragma once

#include "battlefield/AutoAttackDirLogic.h"
#include "shell/Prelude.h"

namespace Dravik {
class DRandom;
}

namespace Velmora {
class Actor;
class MapRoomData;
} // namespace Velmora

// The geometry of a battle: what is walkable, whom a shape touches and where an automatic attack aims. Without a
// current map scene nothing is walkable and nobody is touched. Lengths are world units and angles degrees.
namespace Velmora::MapEx {

using Filter = std::function<bool(Actor&)>; // an empty one lets every actor pass

// The lower and left edges are walkable, the upper and right ones are not.
bool CheckPointInMap(const MapRoomData& data, Vector2 p);
// A point less than `range` from `pos`, or `pos` itself when the one drawn is not walkable.
Vector2 GetRandomPosAtMap(const MapRoomData& roomData, Vector2 pos, int32_t range, DRandom& RandomSeed);
// A unit vector at a whole number of degrees; the second form adds it to `pos` and normalises the sum.
Vector2 GetRandomDir(DRandom& RandomSeed);
Vector2 GetRandomDir(Vector2 pos, DRandom& RandomSeed);

// These give actors in room order, and ask the filter only about those that the shape touches.
// The rectangle starts at `pos` and reaches `heigh` along the unit vector `dir`.
std::vector<Ref<Actor>> GetActorsInRectangle(const MapRoomData& roomData, Vector2 pos, Vector2 dir, float width,
                                             float heigh, const Filter& filter = {});
// `ha` is half the opening angle.
std::vector<Ref<Actor>> GetActorsInSector(const MapRoomData& roomData, Vector2 so, float r, float ha, Vector2 dir,
                                          const Filter& filter = {});

// The unit direction from `pos` to the target that the logic picks; a random one when it finds none, or when the
// attacker is missing or in no room.
Vector2 GetAttackDir(MapRoomData& roomData, const Actor* atker, Vector2 pos, AutoAttackDirLogic dirLogic,
                     const std::string& atkbuffid, const Filter& filter = {});
Vector2 GetAttackDir(MapRoomData& roomData, const Actor& atker, AutoAttackDirLogic dirLogic,
                     const std::string& atkbuffid);

// The centre of a circle of radius `r` that covers the most points, and how many it covers.
std::pair<Vector2, int32_t> GetCircleMaxNum(const std::vector<Vector2>& ps, float r);
// The centres of the circles of radius `r` through both points: none, one or two. NaN for equal points.
std::vector<Vector2> GetCirclePoint(Vector2 v1, Vector2 v2, float r);
double GetDistance(Vector2 v1, Vector2 v2);

// Strictly inside the main camera's view.
bool CheckActorInSceen(const Actor& target);
bool CheckRectContainPoint(float w, float h, Vector2 center, Vector2 point);
// Where two endless lines cross; false for parallel ones.
std::pair<bool, Vector2> GetIntersection(Vector2 lineFirstStar, Vector2 lineFirstEnd, Vector2 lineSecondStar,
                                         Vector2 lineSecondEnd);
// Whether the segments p1-p2 and p3-p4 share a point.
bool CheckDirCross(Vector2 p1, Vector2 p2, Vector2 p3, Vector2 p4);
// For convex polygons with their vertices in order. Only edges of the same index are tested against each other.
bool CalRectangleCorss(const std::vector<Vector2>& p1s, const std::vector<Vector2>& p2s);
bool CheckRectangleContainPoint(const std::vector<Vector2>& vertexs, Vector2 point);

} // namespace Velmora::MapEx

/*
 * Holds what belongs to one room and answers queries by walking its actor list. AddActor and
 * RemoveActor keep the list, each actor's link to its room and SuppliesCount in step, so the list
 * should change only through them.
 */
#include "battlefield/MapRoomData.h"

#include "actors/Actor.h"
#include "actors/ActorExt.h"
#include "battlefield/rooms/MapRoomBuild.h"
#include "data/rows/LevelRows.h"

namespace Velmora {

// Members are built in the order the class declares them, so Tid has to be declared before
// MapData: it reads `data`, which is then moved away.
MapRoomData::MapRoomData(Ref<Velmora::MapData> data, const Velmora::CsvDifficulty& csv)
    : Tid(fmt::format("{}_diff_{}", data->Name, csv.tid)),
      MapData(std::move(data)),
      CsvDifficulty(&csv),
      MapResId(csv.res)
{
}

// Whole cells only: the division drops a remainder.
int32_t MapRoomData::RoomGrid_Row() const
{
    return (MapData->Width - MapRoomBuild::Margin) / MapRoomBuild::Grid_W;
}

int32_t MapRoomData::RoomGrid_Col() const
{
    return (MapData->Height - MapRoomBuild::Margin) / MapRoomBuild::Grid_H;
}

Vector2Int MapRoomData::RoomPos() const
{
    if (!RoomGrids || RoomGrids->cells.empty() || !RoomGrids->cells.front())
        Fail("the room {} has no first cell; a map needs at least 36 x 24 tiles", Tid);
    return RoomGrids->cells.front()->GridPos;
}

void MapRoomData::AddActor(Actor& actor)
{
    Actors.emplace_back(actor);
    actor.SetMap(this);
    if (actor.SuppliesEffectNode)
        ++SuppliesCount;
}

void MapRoomData::RemoveActor(Actor& actor)
{
    // The count falls only if the actor was listed, so removing it twice does no harm to it.
    // SuppliesEffectNode must not change in between, or the count drifts.
    if (RemoveFirst(Actors, &actor) && actor.SuppliesEffectNode)
        --SuppliesCount;
    actor.SetMap(nullptr);
}

std::vector<Ref<Actor>> MapRoomData::GetAllEnemys(const Actor& actor, const Filter& filter) const
{
    std::vector<Ref<Actor>> found;
    for (const Ref<Actor>& other : Actors)
        if (ActorExt::IsEnemy(actor, *other) && (!filter || filter(*other)))
            found.push_back(other);
    return found;
}

// `actor` itself is not skipped; a caller that does not want it must filter it out.
std::vector<Ref<Actor>> MapRoomData::GetActorsInRange(const Actor& actor, float dis, const Filter& filter) const
{
    std::vector<Ref<Actor>> found;
    for (const Ref<Actor>& other : Actors)
        if (ActorExt::Distance(actor, *other) < dis && (!filter || filter(*other)))
            found.push_back(other);
    return found;
}

void MapRoomData::Sync()
{
    BeginSync();
    SyncString(Tid);
    SyncObj(MapData);
    SyncListObj(Actors);
    SyncEnum(MapRoomType);
    EndSync();
}

} // namespace Velmora

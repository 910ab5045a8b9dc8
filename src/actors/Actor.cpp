/*
 * Holds the parts of an actor that need the full types: its link to a room, its lists of buffs,
 * functions and marks, and the values it syncs.
 */
#include "actors/Actor.h"

#include "actors/ai/AIExt.h"
#include "battlefield/MapRoomData.h"
#include "data/rows/ActorRows.h"
#include "skills/MapActorFuncs.h"
#include "skills/attacks/ActorMark.h"
#include "skills/buffs/ActorBuff.h"

namespace Velmora {

void Actor::SetMap(MapRoomData* room)
{
    // The room is set before the behaviour starts, so that the behaviour can already find it
    // through Map().
    m_map = room;
    if (room)
        AIExt::StartAI(*this);
    else
        AIExt::StopAI(*this);
}

MapRoomData* Actor::Map() const
{
    return m_map.Get();
}

bool Actor::IsSummon() const
{
    // The row is required only once a summoner is set, so an actor without either simply gives
    // false.
    return Summoner && Require(Csv).type == ActorType::Unit;
}

void Actor::AddActorBuff(ActorBuff& buff)
{
    Buffs.emplace_back(buff);
}

void Actor::RemoveActorBuff(ActorBuff& buff)
{
    RemoveFirst(Buffs, &buff);
}

void Actor::AddActorMapFuncs(MapActorFuncs& func)
{
    MapFuncs.emplace_back(func);
}

void Actor::RemoveMapFuncs(MapActorFuncs& func)
{
    RemoveFirst(MapFuncs, &func);
}

void Actor::AddActorMark(ActorMark& mark)
{
    Marks.emplace_back(mark);
}

void Actor::RemoveActorMark(ActorMark& mark)
{
    RemoveFirst(Marks, &mark);
}

void Actor::Sync()
{
    // MaxHP, the room and the three lists are not among the values synced here.
    BeginSync();
    SyncInt(TID);
    SyncEnum(actorType);
    SyncFloat(x);
    SyncFloat(y);
    SyncInt(HP);
    SyncEnum(Team);
    SyncString(UID);
    SyncFloat(SightRange);
    EndSync();
}

} // namespace Velmora

/*
 * Reads map records through the Sync methods, whose calls give the fields in their stored order,
 * so records already written can be read only while that order stays the same.
 */
#include "battlefield/MapData.h"

#include "framework/records/BufferExtension.h"
#include "framework/records/RingBuffer.h"

namespace Velmora {

void ActorObjInfo::Sync()
{
    BeginSync();
    SyncInt(ID);
    SyncFloat(X);
    SyncFloat(Y);
    EndSync();
}

Ref<MapData> MapData::FromBytes(const Bytes& bs)
{
    RingBuffer buffer(bs);
    return BufferExtension::Read<MapData>(buffer);
}

void MapData::Sync()
{
    BeginSync();
    SyncString(Name);
    SyncListObj(ActorObjs);
    SyncInt(Width);
    SyncInt(Height);
    SyncFloat(GL_R);
    SyncFloat(GL_G);
    SyncFloat(GL_B);
    SyncFloat(GL_Intensity);
    EndSync();
}

} // namespace Velmora

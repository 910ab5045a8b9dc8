/*
 * Stores a cell's grid position as a number pair; gap flag and room size are not stored.
 */
#include "battlefield/rooms/MapUnitData.h"

namespace Velmora {

void MapUnitData::Sync()
{
    if (IsWrite())
        data = {GridPos.x, GridPos.y};
    BeginSync();
    SyncKeyPairII(data);
    EndSync();
    GridPos = {data.first, data.second};
}

} // namespace Velmora

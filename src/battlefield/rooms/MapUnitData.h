#pragma once

#include "framework/records/SerializableData.h"
#include "shell/Prelude.h"

namespace Velmora {

// One cell of a room's grid.
class MapUnitData final : public SerializableData {
public:
    std::pair<int32_t, int32_t> data; // the stored form of `GridPos`
    Vector2Int GridPos;               // column and row
    bool IsGap = false;               // in the grid, but not floor
    Vector2Int RoomSize;              // of the whole grid, in cells

protected:
    void Sync() override;
};

// A room's cells row by row. A place may hold no cell.
struct RoomGrid {
    Vector2Int size; // columns and rows
    std::vector<std::optional<MapUnitData>> cells;
};

// A cell's position and one of its sides, numbered as in MapUnitHelper::GridLoopsDir.
using CellSide = std::pair<Vector2Int, int32_t>;

} // namespace Velmora

#pragma once

#include "battlefield/MapData.h"
#include "battlefield/MapMode.h"
#include "battlefield/MapRoomType.h"
#include "battlefield/rooms/MapUnitData.h"
#include "shell/Prelude.h"

namespace Velmora {

class Actor;
class CsvDifficulty;
class Player;

// A room as the rules see it: a walkable rectangle and the actors that stand in it. Its map scene keeps it for the life
// of the process. Some members are named like their types: inside this class, write those types with their namespace.
class MapRoomData final : public Object, public SerializableData {
public:
    using Filter = std::function<bool(Actor&)>; // an empty one lets every actor pass

    MapRoomData() = default;
    MapRoomData(Ref<Velmora::MapData> data, const Velmora::CsvDifficulty& csv);

    bool HasGap = false;         // laid out by its type, with gap cells
    bool IsNorMormalMap = false; // built cell by cell, with wall and door actors
    Rect RectOutWall;            // the walkable area of any other room
    std::string Tid;             // "<map name>_diff_<difficulty id>"
    Ref<Velmora::MapData> MapData;
    const Velmora::CsvDifficulty* CsvDifficulty = nullptr;
    std::string MapResId;
    std::vector<Ref<Actor>> Actors; // in order of arrival; a kill or a drop changes it
    int32_t SuppliesCount = 0;      // how many of them are supplies
    Weak<Velmora::Player> player;
    std::vector<Rect> MapWithOutWall;  // the walkable cells of a cell-built room
    std::optional<RoomGrid> RoomGrids; // none until laid out
    std::vector<CellSide> DoorsPos;
    Vector2 WroldPos;
    Velmora::MapRoomType MapRoomType = Velmora::MapRoomType::nomal;
    Velmora::MapMode MapMode = Velmora::MapMode::Normal;

    // The cells in a row, and the cells in a column.
    int32_t RoomGrid_Row() const;
    int32_t RoomGrid_Col() const;
    // The first cell's position. Throws when there is none.
    Vector2Int RoomPos() const;

    Velmora::Player* Player() const { return player.Get(); }
    const std::vector<Ref<Actor>>& GetAllActor() const { return Actors; }

    // These also start and stop the actor's behaviour.
    void AddActor(Actor& actor);
    void RemoveActor(Actor& actor);

    std::vector<Ref<Actor>> GetAllEnemys(const Actor& actor, const Filter& filter = {}) const;
    // By Manhattan distance, strictly below `dis`. The actor itself counts.
    std::vector<Ref<Actor>> GetActorsInRange(const Actor& actor, float dis, const Filter& filter = {}) const;

protected:
    void Sync() override;
};

} // namespace Velmora

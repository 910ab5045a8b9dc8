#pragma once

#include "base/Vector2.h"
#include "skills/MapActorFuncs.h"

namespace Velmora {

// A door through which the player can be brought into a room.
class EnterDoorPosSkill final : public MapActorFuncs {
public:
    using MapActorFuncs::MapActorFuncs;

    // The door's cell, and its side of the room: down, right, up or left.
    std::pair<Vector2Int, int32_t> DoorInfo;

    // Puts the player just inside the door.
    void Effect();
};

} // namespace Velmora

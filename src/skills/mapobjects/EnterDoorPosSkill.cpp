/*
 * Places the player 1.5 units from the door, against the outward direction that DoorInfo.second
 * selects, and then adds it to the ActorManager: a door at x 10 facing (1, 0) gives x 8.5.
 */
#include "skills/mapobjects/EnterDoorPosSkill.h"

#include "actors/ActorManager.h"
#include "battlefield/rooms/MapUnitHelper.h"
#include "progress/Player.h"

namespace Velmora {

void EnterDoorPosSkill::Effect()
{
    constexpr float StepInside = 1.5f; // world units
    const auto outwards = MapUnitHelper::GridLoopsDir().at(static_cast<size_t>(DoorInfo.second));
    Player& player = Player::I();
    player.SetPos({Owner->x - StepInside * static_cast<float>(outwards.x),
                   Owner->y - StepInside * static_cast<float>(outwards.y)});
    ActorManager::I().AddActor(player);
}

} // namespace Velmora

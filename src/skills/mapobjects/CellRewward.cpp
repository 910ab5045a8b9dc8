/*
 * Pays a drop's cells out to the player at the first touch, unless a roll against the player's
 * miss chance fails the pick-up.
 */
#include "skills/mapobjects/CellRewward.h"

#include "framework/collections/FC.h"
#include "progress/Player.h"
#include "progress/PlayerManager.h"
#include "shell/EventHub.h"
#include "ui/audio/SoundManager.h"

namespace Velmora {

void CellRewward::InteractEffect(Actor* actor)
{
    // The player test comes first, so another actor's touch does not use up the drop.
    if (!IsPlayer(actor) || std::exchange(haspick, true))
        return;
    AfterEffect();
    SoundManager::I().PlaySE("pickupcell", true);
    Player& player = Player::I();
    // A miss comes after the sound and AfterEffect, so the drop is spent but pays nothing and
    // sends no event.
    if (FC::GetRandomResult0_1(player.MissCellOnPickUp, player.DRandom))
        return;
    EventHub::I().NotifyOnPickUpCell(player);
    PlayerManager::I().LootCell(player, CellCount);
}

} // namespace Velmora

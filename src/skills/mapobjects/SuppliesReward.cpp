/*
 * Applies one supply at the player's first touch and ignores later ones. SetSuppliesType chooses
 * which case of the switch runs; its node matters to the freeze alone, which passes it on with the
 * toucher.
 */
#include "skills/mapobjects/SuppliesReward.h"

#include "actors/ActorManager.h"
#include "nodegraph/SkillNode.h"
#include "progress/PlayerManager.h"
#include "shell/EventHub.h"
#include "ui/audio/SoundManager.h"

namespace Velmora {

void SuppliesReward::SetSuppliesType(EnumSuppliesType type, SkillNode* node)
{
    SuppliesType = type;
    ReleaseNode = node;
}

void SuppliesReward::InteractEffect(Actor* actor)
{
    // The exchange returns the old flag, so only the first call gets past it.
    if (std::exchange(haspick, true))
        return;
    SoundManager::I().PlaySE("pickuphp", false);
    AfterEffect();
    switch (SuppliesType) {
    case EnumSuppliesType::HP: ActorManager::I().ActorAddHP(Require(actor), 1); break;
    case EnumSuppliesType::SHD: PlayerManager::I().AddShell(1); break;
    case EnumSuppliesType::Magnet: EventHub::I().NotifyOnMagnetAll(); break;
    case EnumSuppliesType::Freeze: EventHub::I().NotifyOnFreezeAllEnemy(actor, ReleaseNode); break;
    }
}

} // namespace Velmora

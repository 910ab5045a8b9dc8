/*
 * Gives the player the skill node stored by SetReward, once. SetReward has to run before the
 * pickup, because InteractEffect dereferences rewardNode.
 */
#include "skills/mapobjects/OrganBoxReward.h"

#include "data/rows/NodeRows.h"
#include "nodegraph/SkillNode.h"
#include "nodegraph/SkillNodeManager.h"
#include "progress/Player.h"
#include "shell/EventHub.h"
#include "ui/audio/SoundManager.h"

namespace Velmora {

void OrganBoxReward::SetReward(SkillNode& node)
{
    rewardNode = node;
    SkillNodeManager::I().AddRemainedSkillNode(Player::I(), node);
    m_contentID = node.Row().id;
    m_quality = static_cast<int32_t>(node.Row().quality);
}

void OrganBoxReward::InteractEffect(Actor* /*actor*/)
{
    // The flag is raised before the calls below, so a touch that arrives while they run gives
    // nothing more.
    if (std::exchange(haspick, true))
        return;
    SoundManager::I().PlaySE("pickuporgan", false);
    AfterEffect();
    SkillNodeManager::I().LootNewSkillNode(Player::I(), *rewardNode, true);
    EventHub::I().NotifyOnPlayerGainlootAni(Player::I());
}

} // namespace Velmora

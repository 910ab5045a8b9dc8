/*
 * Gives the current player a new organ, either one chosen by id or a random one. Both ways create
 * the node for the player's current level count and then hand it to the node manager.
 */
#include "data/CsvManager.h"
#include "data/rows/NodeRows.h"
#include "framework/collections/FC.h"
#include "nodegraph/SkillNode.h"
#include "nodegraph/SkillNodeFactory.h"
#include "nodegraph/SkillNodeManager.h"
#include "progress/Player.h"
#include "shell/dev/DebugPanel.h"
#include "shell/dev/TypedNumber.h"

namespace Velmora {

void DebugPanel::AddSkill()
{
    Player* player = Player::GetPlayer();
    const std::optional<int32_t> id = TypedNumber(*IDInput);
    if (!player || !id || !CsvManager::I().CsvSkillNodesDic.Contains(*id))
        return;
    const std::optional<int32_t> seed = TypedNumber(*SecInput);
    DRandom fresh;
    SkillNodeFactory& factory = SkillNodeFactory::I();
    // With a typed seed, the same id and level count can be tried again with the same seed;
    // otherwise a fresh generator is used.
    const Ref<SkillNode> node = seed ? factory.CreateNode(*id, *seed, player->CurLevelCount)
                                     : factory.CreateNode(*id, fresh, player->CurLevelCount);
    SkillNodeManager::I().GetNewSkillNode(*player, *node, true);
}

void DebugPanel::GetNewSkillNode()
{
    Player* player = Player::GetPlayer();
    if (!player)
        return;
    DRandom fresh;
    // Brain rows are never picked. The choice uses its own generator, while the creation below is
    // given the player's.
    const CsvSkillNode* row = FC::GetRamdomElemWithFilter(
        CsvManager::I().CsvSkillNodesDic.Values(),
        [](const CsvSkillNode* each) { return each->node_big_type != SkillBigNodeType::Brain; }, fresh);
    const Ref<SkillNode> node =
        SkillNodeFactory::I().CreateNode(Require(row).id, player->DRandom, player->CurLevelCount);
    SkillNodeManager::I().GetNewSkillNode(*player, *node, true);
}

} // namespace Velmora

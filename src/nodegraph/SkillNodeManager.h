#pragma once

#include "framework/core/SingletonObj.h"
#include "nodegraph/SkillNodeEx.h"

namespace Velmora {

class MapRoomData;

// Everything that the player does with organs: winning, linking, moving and recycling them. It also starts and ends
// their effects around a battle. It has no state: that is in the player's lists and in the nodes. A refused edit
// changes nothing. A "component" is a node with everything below it.
class SkillNodeManager final : public SingletonObj<SkillNodeManager> {
public:
    SkillNodeManager();

    // --- Winning nodes. `copyEnable` lets the talent that doubles them act.

    void AddRemainedSkillNode(Player& player, SkillNode& node);
    void LootNewSkillNode(Player& player, SkillNode& node, bool copyEnable);
    void GetNewSkillNode(Player& player, SkillNode& node, bool copyEnable);

    // --- Turning nodes into cells

    void RecycleSkillNode(Player& player, SkillNode& node);
    void TransLevelRemainedToCell(Player& player);
    void RecycleConnectedSkillNode(Player& player, SkillNode& node, bool includeChild);
    void RecycleSkillNodeInInventory(Player& player, SkillNode& node);
    void RecycleSkillNodeInComponentInventory(Player& player, SkillNode& head);

    // --- Linking

    ConnectCheck ConnectFromInventory(Player& player, SkillNode& parent, SkillNode& child, int32_t index);
    ConnectCheck ConnectFromComponentInventory(Player& player, SkillNode& parent, SkillNode& head, int32_t index);
    ConnectCheck ConnectSkillNode(SkillNode& parent, SkillNode& child, int32_t index);
    // For starting chains and saved graphs: raises no success event.
    ConnectCheck ConnectBySystem(SkillNode& parent, SkillNode& child, int32_t index);

    // These change only the links: no test, no inventory.
    void DataSideConnectSkillNode(SkillNode& parent, SkillNode& child, int32_t index);
    void DataSideDisconnectWithParent(SkillNode& node);
    void DataSideDisconnectWithChildren(SkillNode& node);

    // Takes a component off the map into the inventories: whole, or with `includeInside` as single nodes.
    void DisconnectSkillNode(Player& player, SkillNode& node, bool includeInside);
    void SplitNodeComponent(Player& player, SkillNode& head);

    ConnectCheck ChangeConnectFromMapSkillNodeToSlot(Player& player, SkillNode& node, EmptyNode& slot);
    ConnectCheck ChangeConnectFromMapNodeComponentToSlot(Player& player, SkillNode& node, EmptyNode& slot);

    // --- Replacing a connected node. When refused, `fail` is "notcompatible" or "parentconflict".

    bool ReplaceSkillNodeFromInventoryNode(Player& player, SkillNode& node, SkillNode& target, std::string& fail);
    bool ReplaceSkillNodeFromInventoryComponentSet(Player& player, SkillNode& head, SkillNode& replaced,
                                                   std::string& fail);
    bool ReplaceSkillNodeFromMapSkillNode(Player& player, SkillNode& node, SkillNode& target, std::string& fail);
    bool ReplaceSkillNodeFromMapNodeComponent(Player& player, SkillNode& node, SkillNode& replaced, std::string& fail);

    // --- Battle

    // Starts every node under a working brain.
    void PlayerBrainsEffect();
    void NodeEffect(SkillNode& node);
    void NodeEndEffect(SkillNode& node);

private:
    void StoreChildren(Player& player, SkillNode& node);
    void RecycleTree(Player& player, SkillNode& head);
    void ConnectPacked(SkillNode& parent, const std::vector<Ref<SkillNode>>& children);
    void SwapNodes(SkillNode& node, SkillNode& target);

    void OnStartMapLevel();
    void OnBattleStart(MapRoomData& room);
    void OnBattleEnd();
    void OnWorkShopClose();
};

} // namespace Velmora

#pragma once

#include "shell/GameFwd.h"

namespace Velmora {

// Organs entering and leaving the inventories, their wiring to brains, and brain capacity.
struct NodeGraphEvents {
    // A new skill node was looted (combat HUD shows it).
    Event<SkillNode&> OnLootNewSkillNode;
    void NotifyLootNewSkillNode(SkillNode& skillNode) { OnLootNewSkillNode(skillNode); }

    Event<SkillNode&> OnGetNewSkillNode;
    void NotifyGetNewSkillNode(SkillNode& skillNode) { OnGetNewSkillNode(skillNode); }

    // A skill node was connected to a parent node at a port index.
    Event<SkillNode&, SkillNode&, int> OnConnectSuccess;
    void NotifyConnectSuccess(SkillNode& parent, SkillNode& child, int index)
    {
        OnConnectSuccess(parent, child, index);
    }

    // A skill node left the node inventory to be connected.
    Event<SkillNode&> OnInventoryRemove;
    void NotifyInventoryRemove(SkillNode& node) { OnInventoryRemove(node); }

    // A skill node left the component inventory to be connected.
    Event<SkillNode&> OnComponentInventoryRemove;
    void NotifyComponentInventoryRemove(SkillNode& node) { OnComponentInventoryRemove(node); }

    // A disconnected skill node went back to the node inventory.
    Event<SkillNode&> OnNodeInventoryAdd;
    void NotifyNodeInventoryAdd(SkillNode& node) { OnNodeInventoryAdd(node); }

    // A disconnected skill node went back to the component inventory.
    Event<SkillNode&> OnComponentInventoryAdd;
    void NotifyComponentInventoryAdd(SkillNode& node) { OnComponentInventoryAdd(node); }

    Event<SkillNode&> OnGetSkillNodeInventory;
    void NotifyOnGetSkillNodeInventory(SkillNode& node) { OnGetSkillNodeInventory(node); }

    Event<SkillNode&> OnRemoveSkillNodeInventory;
    void NotifyOnRemoveSkillNodeInventory(SkillNode& node) { OnRemoveSkillNodeInventory(node); }

    Event<SkillNode&> OnGetSkillNodeComponentInventory;
    void NotifyOnGetSkillNodeComponentInventory(SkillNode& node) { OnGetSkillNodeComponentInventory(node); }

    Event<SkillNode&> OnRemoveSkillNodeComponentInventory;
    void NotifyOnRemoveSkillNodeComponentInventory(SkillNode& node) { OnRemoveSkillNodeComponentInventory(node); }

    // `brain` is the one the node hung on, if any.
    Event<Actor*, SkillNode&, BrainNode*> OnDisconnectFromBrain;
    void NotifyOnDisconnectFormBrain(Actor* player, SkillNode& node, BrainNode* brain)
    {
        OnDisconnectFromBrain(player, node, brain);
    }

    // `player` is none outside a run.
    Event<Actor*, SkillNode&> OnConnectToBrain;
    void NotifyOnConnectToBrain(Actor* player, SkillNode& node) { OnConnectToBrain(player, node); }

    Event<SkillNode&> OnBeforeDisConnectFormParentNode;
    void NotifyOnBeforeDisConnectFormParentNode(SkillNode& node) { OnBeforeDisConnectFormParentNode(node); }

    // A brain's effect became active again.
    Event<BrainNode&> OnBrainReEffect;
    void NotifyOnBrainReEffect(BrainNode& brain) { OnBrainReEffect(brain); }

    Event<BrainNode&, BrainUnEffectReason> OnBrainUnEffect;
    void NotifyOnBrainLoseEffect(BrainNode& brain, BrainUnEffectReason reason) { OnBrainUnEffect(brain, reason); }

    Event<BrainNode&> OnGetNewBrain;
    void NotifyOnGetNewBrain(BrainNode& brain) { OnGetNewBrain(brain); }

    Event<> OnBrainCapacityAdd;
    void NotifyOnBrainCapacityAdd() { OnBrainCapacityAdd(); }

    Event<BattleEffect&> OnAddBattleDebuff;
    void NotifyOnAddBattleDebuff(BattleEffect& debuff) { OnAddBattleDebuff(debuff); }

    Event<BattleEffect&> OnRemoveBattleDebbuff;
    void NotifyOnRemoveBattleDebuff(BattleEffect& debuff) { OnRemoveBattleDebbuff(debuff); }

    // Asks listeners to re-check brain capacity limits (raised when capacity-changing effects attach or detach).
    Event<> OnCheckBrainCapacity;
    void NotifyOnCheckBrainCapacity() { OnCheckBrainCapacity(); }

    Event<BattleEffect&> OnActiveBattlePunish;
    void NotifyActiveBattlePunish(BattleEffect& debuff) { OnActiveBattlePunish(debuff); }

    // `changeNum` starts at 0 and is added to the brain's node limit.
    using DelegateBrainCapacityChange = Event<BrainNode&, int&>;
    DelegateBrainCapacityChange DlgBrainCapacityChange;
    void NotifyOnDlgBrainCapacityChange(BrainNode& brain, int& changeNum) { DlgBrainCapacityChange(brain, changeNum); }

    Event<> OnWorkShopClose;
    void NotifyOnWorkShopClose() { OnWorkShopClose(); }
};

} // namespace Velmora

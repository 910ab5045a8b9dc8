#pragma once

#include "shell/GameFwd.h"

namespace Velmora {

// Experience, the reward queue with its offers and re-rolls, the shop, and the run's currencies.
struct RewardEvents {
    // The player gained `num` experience; raised before the level-up check.
    Event<int> OnPlayerGetExp;
    void NotifyPlayerGetExp(int num) { OnPlayerGetExp(num); }

    // Raised once for each level gained.
    Event<Actor&, int> OnActorLevelUp;
    void NotifyOnActorLevelUp(Actor& actor, int upLv) { OnActorLevelUp(actor, upLv); }

    // The queue of pending rewards became empty after the last one was taken or declined.
    Event<> OnReceiveAllReward;
    void NotifyReceiveAllReward() { OnReceiveAllReward(); }

    // Offer a choice of skills as an upgrade reward; `giveUpCell` is the number of cells granted for declining.
    Event<const std::vector<Ref<MapActorSkill>>&, int> OnPlayerUpgradeReward;
    void NotifyPlayerUpgradeReward(const std::vector<Ref<MapActorSkill>>& skills, int giveUpCell)
    {
        OnPlayerUpgradeReward(skills, giveUpCell);
    }

    Event<const std::vector<Ref<MapActorSkill>>&> OnPlayerInitialSkill;
    void NotifyPlayerInitialSkill(const std::vector<Ref<MapActorSkill>>& skills) { OnPlayerInitialSkill(skills); }

    Event<const std::vector<Ref<MapActorSkill>>&> OnRerollInitialSkill;
    void NotifyRerollInitialSkill(const std::vector<Ref<MapActorSkill>>& skills) { OnRerollInitialSkill(skills); }

    Event<const std::vector<Ref<MapActorSkill>>&> OnRerollSkills;
    void NotifyRerollSkills(const std::vector<Ref<MapActorSkill>>& skills) { OnRerollSkills(skills); }

    // Offer potions from a chest, with `num` cells when `gainCell`; declining grants `giveUpCell` cells.
    Event<const std::vector<Ref<Potion>>&, ChestType, bool, int, int> OnChestRewardForSelect;
    void NotifyChestRewardForSelect(const std::vector<Ref<Potion>>& ps, ChestType chestType, bool gainCell, int num,
                                    int giveUpCell)
    {
        OnChestRewardForSelect(ps, chestType, gainCell, num, giveUpCell);
    }

    Event<const std::vector<Ref<Potion>>&> OnRerollPotion;
    void NotifyRerollPotion(const std::vector<Ref<Potion>>& potions) { OnRerollPotion(potions); }

    // The player took or declined the current reward; the player manager drops it from the queue and starts the next
    // one, or raises `OnReceiveAllReward` when none is left.
    Event<> OnEndGetReward;
    void NotifyEndGetReward() { OnEndGetReward(); }

    Event<const std::vector<Ref<SkillNode>>&> OnReceiveLevelUpReward;
    void NotifyReceiveLevelUpReward(const std::vector<Ref<SkillNode>>& nodes) { OnReceiveLevelUpReward(nodes); }

    Event<const std::vector<Ref<SkillNode>>&> OnReceivePassLevelReward;
    void NotifyReceivePassLevelReward(const std::vector<Ref<SkillNode>>& nodes) { OnReceivePassLevelReward(nodes); }

    // The count of an item, such as door keys, changed by `num`.
    Event<int, int, bool> OnItemNumChange;
    void NotifyItemNumChange(int itemID, int num, bool isAdd) { OnItemNumChange(itemID, num, isAdd); }

    Event<Actor&> OnEquipEmitter;
    void NotifyEquipEmitter(Actor& actor) { OnEquipEmitter(actor); }

    Event<Actor&> OnEquipProjectile;
    void NotifyEquipProjectile(Actor& actor) { OnEquipProjectile(actor); }

    Event<> OnSkillRerollCostUpdated;
    void NotifySkillRerollCostUpdated() { OnSkillRerollCostUpdated(); }

    Event<> OnPotionRerollCostUpdated;
    void NotifyPotionRerollCostUpdated() { OnPotionRerollCostUpdated(); }

    Event<> OnTechPointUpdated;
    void NotifyTechPointUpdated() { OnTechPointUpdated(); }

    Event<Actor&> OnPickUpCell;
    void NotifyOnPickUpCell(Actor& actor) { OnPickUpCell(actor); }

    Event<int> OnPurchasedContent;
    void NotifyPurchasedContent(int id) { OnPurchasedContent(id); }

    Event<> OnPlayerCellNumUpdated;
    void NotifyPlayerCellNumUpdated() { OnPlayerCellNumUpdated(); }

    Event<> OnPlayerStoredCellNumUpdated;
    void NotifyPlayerStoredCellNumUpdated() { OnPlayerStoredCellNumUpdated(); }

    // A bought skill-node selection is offered.
    Event<const std::vector<Ref<SkillNode>>&> OnPurchaseSkillNodeSelection;
    void NotifyPurchaseSkillNodeSelection(const std::vector<Ref<SkillNode>>& nodes)
    {
        OnPurchaseSkillNodeSelection(nodes);
    }
};

} // namespace Velmora

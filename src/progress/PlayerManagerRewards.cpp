/*
 * Works through the rewards waiting in Player::Rewards and builds the skill and potion offers for
 * them. StartGetReward shows the front entry; OnEndGetReward removes it and shows the next, until
 * an event tells that all were received. RandomManager picks the ids, the factories turn them into
 * objects, and EventHub passes them on. Rerolls check and pay tech points before they draw again.
 */
#include "progress/PlayerManager.h"

#include "progress/Player.h"
#include "progress/RandomManager.h"
#include "shell/EventHub.h"
#include "skills/MapActorSkill.h"
#include "skills/SkillFactory.h"
#include "skills/potions/Potion.h"
#include "skills/potions/PotionFactory.h"

namespace Velmora {

namespace {

Ref<MapActorSkill> CreateSkill(int32_t id)
{
    return SkillFactory::I().CreateSkill<MapActorSkill>(id, Player::I());
}

PlayerManager::Potions CreatePotions(const std::vector<int32_t>& ids)
{
    PlayerManager::Potions potions;
    for (const int32_t id : ids)
        potions.push_back(PotionFactory::I().CreatePotion(id));
    return potions;
}

} // namespace

void PlayerManager::AddPotion(Potion& potion)
{
    Player::I().Potions.emplace_back(potion);
    EventHub::I().NotifyAddPotion(potion);
}

void PlayerManager::RemoveAllPotions()
{
    Player& me = Player::I();
    // Walks a copy, so a potion that changes the list in OnDetach does not disturb the loop.
    for (const Ref<Potion>& potion : SnapshotOf(me.Potions))
        potion->OnDetach();
    me.Potions.clear();
    me.PotionCount = 0;
}

void PlayerManager::StartGetReward()
{
    const std::vector<Player::Reward>& rewards = Player::I().Rewards;
    if (rewards.empty())
        return;
    // The entry stays in the queue while its offer is open; removing it is left to OnEndGetReward.
    if (rewards.front().Type == ItemType::Potion)
        GetChestPotionReward(rewards.front().ChestType);
    else
        GetUpgradeReward();
}

void PlayerManager::OnEndGetReward()
{
    std::vector<Player::Reward>& rewards = Player::I().Rewards;
    // With a potion and then a skill queued, the first call removes the potion and offers the
    // skill, and the second empties the queue and sends the closing event. An already empty queue
    // sends that event too.
    if (!rewards.empty())
        rewards.erase(rewards.begin());
    if (rewards.empty())
        EventHub::I().NotifyReceiveAllReward();
    else
        StartGetReward();
}

// The id 0 leaves its place in the offer empty.
PlayerManager::Skills PlayerManager::CreateRewardSkills(const std::vector<int32_t>& ids) const
{
    Skills skills;
    for (const int32_t id : ids)
        skills.push_back(id == 0 ? nullptr : CreateSkill(GetUpgradeRewardSkillId(id)));
    return skills;
}

int32_t PlayerManager::GetUpgradeRewardSkillId(int32_t) const
{
    Log::Error("新技能");
    return 0;
}

void PlayerManager::GetUpgradeReward()
{
    const Skills skills = CreateRewardSkills(RandomManager::I().RandomSkill(Player::I(), UpgradeSkillRewardNum()));
    EventHub::I().NotifyPlayerUpgradeReward(skills, GiveUpSkillReward());
}

void PlayerManager::GetChestPotionReward(ChestType chest)
{
    const RandomManager::ChestReward reward = RandomManager::I().RandomChestReward(Player::I(), chest);
    // The flag tells whether cells are offered beside the potions: 0 cells gives false.
    EventHub::I().NotifyChestRewardForSelect(CreatePotions(reward.potions), chest, reward.cells > 0, reward.cells,
                                             reward.giveUp);
}

PlayerManager::Skills PlayerManager::RandomInitialSkill()
{
    // This draw takes no tech points and sends no event here; the caller gets the skills as the
    // result.
    Skills skills;
    for (const int32_t id : RandomManager::I().RandomInitialSkill(Player::I()))
        skills.push_back(CreateSkill(id));
    return skills;
}

bool PlayerManager::RerollSkillValid() const
{
    return Player::I().TechPoint >= RerollSkillCost();
}

bool PlayerManager::RerollChestValid(ChestType chest) const
{
    return Player::I().TechPoint >= RerollChestCost(chest);
}

bool PlayerManager::RerollInitialSkill(Skills& skills)
{
    // Refused before anything is paid or replaced, so on false the caller's skills are unchanged.
    if (!RerollSkillValid())
        return false;
    CostTechPoint(RerollSkillCost());
    EventHub::I().NotifySkillRerollCostUpdated();
    skills = CreateRewardSkills(RandomManager::I().RandomInitialSkill(Player::I()));
    EventHub::I().NotifyRerollInitialSkill(skills);
    return true;
}

bool PlayerManager::RerollSkill(Skills& skills)
{
    if (!RerollSkillValid())
        return false;
    CostTechPoint(RerollSkillCost());
    EventHub::I().NotifySkillRerollCostUpdated();
    skills = CreateRewardSkills(RandomManager::I().RandomSkill(Player::I(), UpgradeSkillRewardNum()));
    EventHub::I().NotifyRerollSkills(skills);
    return true;
}

bool PlayerManager::RerollPotion(ChestType chest, Potions& potions)
{
    if (!RerollChestValid(chest))
        return false;
    CostTechPoint(RerollChestCost(chest));
    EventHub::I().NotifyPotionRerollCostUpdated();
    // The same chest type goes into the price and the draw, so the new potions belong to the chest
    // that was paid for.
    potions = CreatePotions(RandomManager::I().RandomPotionInChest(Player::I(), chest));
    EventHub::I().NotifyRerollPotion(potions);
    return true;
}

} // namespace Velmora

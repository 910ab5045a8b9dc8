/*
 * Gives potions to the player, updates them as time passes and clears the cached modifier sums
 * that depend on them. Init has to run before AddPotion, because it looks up the PlayerManager
 * that takes in a new potion. The cache is emptied at the start of every AddPotion and at the end
 * of a battle; PotionUtils fills it again on demand.
 */
#include "skills/potions/PotionManager.h"

#include "data/rows/LootRows.h"
#include "progress/Player.h"
#include "progress/PlayerManager.h"
#include "shell/EventHub.h"
#include "skills/battle/BattleManager.h"
#include "skills/potions/PotionFactory.h"

namespace Velmora {

PotionManager::~PotionManager()
{
    if (Instance == this)
        Instance = nullptr;
}

void PotionManager::Init()
{
    Component::Init();
    PM = GetCom<PlayerManager>();
    BM = GetCom<BattleManager>();
    Instance = this;
    EventHub::I().OnBattleEndWithLevel += Handler(this, &PotionManager::OnBattleEndWithLevel);
}

bool PotionManager::AddPotion(int32_t id)
{
    Player& player = Player::I();
    player.SkillPotionCacheDic.Clear();

    const auto owned = std::ranges::find_if(player.Potions, [id](const Potion* each) { return each->Csv->tid == id; });
    if (owned != player.Potions.end()) {
        Potion& potion = **owned;
        if (!potion.CanAdd() || !potion.Csv->stackable)
            return false;
        potion.AddCount();
        ++player.PotionCount;
        EventHub::I().NotifyPotionAddCount(potion);
        return true;
    }

    // CanAdd is asked of an instance, so the potion is made first. A refusal returns before
    // anything is handed to the player.
    const Ref<Potion> potion = PotionFactory::I().CreatePotion(id);
    if (!potion->CanAdd())
        return false;
    PM->AddPotion(*potion);
    ++player.PotionCount;
    potion->EffectOnAdd();
    potion->OnAttach();
    return true;
}

void PotionManager::OnUpdate(float deltaTime)
{
    // The loop runs over a snapshot, so an update may change the player's list.
    for (Potion* potion : SnapshotOf(Player::I().Potions))
        potion->OnUpdate(deltaTime);
}

void PotionManager::OnBattleEndWithLevel(bool /*win*/)
{
    if (Player* player = Player::GetPlayer())
        player->SkillPotionCacheDic.Clear();
}

} // namespace Velmora

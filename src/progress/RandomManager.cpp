/*
 * Gives access to the random manager, rolls the game type and node drops, and passes node offers
 * on to the rules of the run's mode. Init stores the component in a weak pointer that I()
 * requires, so it has to run before the first use.
 */
#include "progress/RandomManager.h"

#include "data/CsvManager.h"
#include "data/rows/WeightRows.h"
#include "framework/collections/FC.h"
#include "progress/Player.h"
#include "progress/rolls/NodeOffers.h"
#include "progress/saves/GameData.h"

namespace Velmora {

namespace {

Weak<RandomManager> theRandomManager;

int32_t ExtraOffers()
{
    const Player* p = Player::GetPlayer();
    return p ? p->AdditionalSelect : 0;
}

} // namespace

RandomManager& RandomManager::I()
{
    return Require(theRandomManager);
}

void RandomManager::Init()
{
    Component::Init();
    theRandomManager = this;
}

void RandomManager::RandomGameType(Player& p)
{
    GameData& account = GameData::I();
    const auto& types = CsvManager::I().CsvWeightGameTypeDic;
    const auto weightOf = [&](int32_t id) {
        // Right after a punishing run its type weighs 0. With weights 50, 30 and a punishing 20,
        // the other two then share 80. The flag is rewritten after each roll, so the ban lasts for
        // one run.
        return account.Punished && GameType{id} == GameType::Punish ? 0 : types.At(id).weight;
    };
    p.PlayerGameData.GameType = GameType{FC::GetRandomOneWithWeight(types.Keys(), weightOf, p.DRandom)};
    account.Punished = p.PlayerGameData.GameType == GameType::Punish;
}

int32_t RandomManager::GetLevelUpSkillNodeNum() const
{
    return LevelUpSkillNodeNum + ExtraOffers();
}

int32_t RandomManager::GetPurchaseSkillNodeNum() const
{
    return PurchaseSkillNodeNum + ExtraOffers();
}

std::vector<Ref<SkillNode>> RandomManager::GetRandomSkillNode(Player& p, int32_t num, int32_t rarityUP)
{
    return p.FunMode ? NodeOffers::GetRandomSkillNodeFunMode(p, num, rarityUP)
                     : NodeOffers::GetRandomSkillNodeStandard(p, num, rarityUP);
}

bool RandomManager::CheckSkillNodeDrop(Player& p, MonsterType type)
{
    const int32_t roll = p.DRandom.Next10000();
    const int32_t odds = Require(CsvManager::I().GetCsvWeightLevelRelated(p.CurLevelCount)).DropWeight(type);
    // Odds are in ten-thousandths: 250 from the row and 100 from purchases make 3.5 percent. The
    // sum saturates, as an overflow to a negative number would stop all drops.
    return roll < SaturatingAdd(odds, p.GetPurchasedValue(PurchaseType::SkillNodeDropIncrease));
}

} // namespace Velmora

/*
 * Decides which chest an enemy leaves and what it holds, and draws the skills and potions on
 * offer. Most choices go through ItemRolls with a weight table, a count and the seconds spent in
 * the level. A chest reward combines a potion choice, a cell amount and a fixed payment for
 * declining, all by the tier of the chest.
 */
#include "progress/RandomManager.h"

#include "battlefield/LevelManager.h"
#include "data/CsvManager.h"
#include "data/rows/LootRows.h"
#include "data/rows/WeightRows.h"
#include "framework/collections/FC.h"
#include "progress/Player.h"
#include "progress/PlayerManager.h"
#include "progress/rolls/ItemRolls.h"

namespace Velmora {

namespace {

const ItemRolls::Table& PotionsOf(ChestType chest)
{
    switch (chest) {
    case ChestType::Bronze: return CsvManager::I().CsvWeightBronzePotionDic;
    case ChestType::Silver: return CsvManager::I().CsvWeightSilverPotionDic;
    case ChestType::Gold: return CsvManager::I().CsvWeightGoldPotionDic;
    }
    // Reached when the value is none of the three tiers; stopping here avoids rolling on a wrong
    // table.
    Fail("unknown chest type {0}", static_cast<int32_t>(chest));
}

float LevelSeconds()
{
    return LevelManager::I().Elapsed;
}

} // namespace

bool RandomManager::CheckChestDrop(Player& p, MonsterType type, ChestType& chest)
{
    switch (type) {
    case MonsterType::Boss:
    case MonsterType::EpicBoss: chest = ChestType::Gold; return true;
    case MonsterType::Elite: chest = ChestType::Silver; return true;
    case MonsterType::Normal:
        // Set before the roll, so `chest` reads Bronze even when nothing drops. Callers must go by
        // the returned value. This is also the one case that uses a draw; bosses and elites drop
        // for certain.
        chest = ChestType::Bronze;
        return p.DRandom.Next10000() < PlayerManager::I().BronzeChestDropProbability();
    default: return false;
    }
}

std::vector<int32_t> RandomManager::RandomSkill(Player& p, int32_t num)
{
    return ItemRolls::RandomItem(p, CsvManager::I().CsvWeightSkillDic, num, LevelSeconds());
}

std::vector<int32_t> RandomManager::RandomPotion(Player& p, int32_t num)
{
    return ItemRolls::RandomItem(p, CsvManager::I().CsvWeightPotionDic, num, LevelSeconds());
}

std::vector<int32_t> RandomManager::RandomInitialSkill(Player& p)
{
    const ItemRolls::Table& skills = CsvManager::I().CsvWeightSkillDic;
    // Starting skills come from the same table as later ones but use its `initial` weights, and
    // the time in the level plays no part.
    const auto weightOf = [&](int32_t id) { return skills.At(id).initial; };
    return FC::GetRandomWithWeight(skills.Keys(), PlayerManager::I().InitialSkillNum(), weightOf, p.DRandom);
}

std::vector<int32_t> RandomManager::RandomPotionInChest(Player& p, ChestType chest)
{
    return ItemRolls::RandomItem(p, PotionsOf(chest), PlayerManager::I().ChestPotionRewardNum(), LevelSeconds());
}

RandomManager::ChestReward RandomManager::RandomChestReward(Player& p, ChestType chest)
{
    const PlayerManager& economy = PlayerManager::I();
    ChestReward reward;
    // Potions are drawn before cells from the same generator. Swapping the two would change both
    // results for a given seed.
    reward.potions = RandomPotionInChest(p, chest);
    reward.chest = chest;
    reward.cells = RandomGainCellOnChest(p, chest);
    // Depends on the tier alone and draws nothing.
    reward.giveUp = chest == ChestType::Gold     ? economy.GiveUpGoldReward()
                    : chest == ChestType::Silver ? economy.GiveUpSilverReward()
                                                 : economy.GiveUpBronzeReward();
    return reward;
}

int32_t RandomManager::RandomGainCellOnChest(Player& p, ChestType chest)
{
    // Counts full minutes: 150 seconds are 2.
    const int32_t minutes = ToInt(LevelSeconds()) / 60;
    const CsvTimeRelatedReward* row = nullptr;
    for (const auto& [threshold, candidate] : CsvManager::I().CsvTimeRelatedRewardDic)
        if (threshold > minutes)
            row = candidate;
    if (!row)
        return 0;

    const auto roll = [&](int32_t probability, int32_t min, int32_t max) {
        // A miss uses one draw and a hit two, the chance and then the amount. The upper bound is
        // raised by 1 so that `max` itself can come up: 5 to 8 is asked for as Next(5, 9). A miss
        // still passes its 0 through CalculateAddTechPointNum.
        const bool hit = p.DRandom.Next10000() < probability;
        return PlayerManager::I().CalculateAddTechPointNum(hit ? p.DRandom.Next(min, SaturatingAdd(max, 1)) : 0);
    };
    switch (chest) {
    case ChestType::Bronze: return roll(row->bronze_probability, row->bronze_min, row->bronze_max);
    case ChestType::Silver: return roll(row->silver_probability, row->silver_min, row->silver_max);
    case ChestType::Gold: return roll(row->gold_probability, row->gold_min, row->gold_max);
    }
    return 0;
}

} // namespace Velmora

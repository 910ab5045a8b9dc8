#include "progress/rolls/ItemRolls.h"

#include "data/CsvManager.h"
#include "data/rows/WeightRows.h"
#include "framework/collections/DravikSortClassExt.h"
#include "framework/collections/FC.h"
#include "progress/Player.h"

namespace Velmora {

namespace {

using Ids = std::vector<int32_t>;
using Slot = CsvWeightItem::Slot;
using Rule = std::function<int32_t(const Slot&)>;
using ItemRolls::Table;

// From these seconds of a level on, a core item is guaranteed.
constexpr float AbaAbaCoreTime = 5 * 60;
constexpr float SurvivalCoreTime = 8 * 60;
constexpr int32_t SurvivalFamilies = 3;

int32_t PlainWeight(const Slot& slot)
{
    return slot.weight;
}

Ids GetRandomItemWithTotalWeight(Player& p, const Table& table, const Rule& rule, int32_t num)
{
    const auto weightOf = [&](int32_t id) { return table.At(id).TotalWeight(p, rule); };
    return FC::GetRandomWithWeight(table.Keys(), num, weightOf, p.DRandom);
}

Ids PickFamilies(Player& p, int32_t num)
{
    const auto& families = CsvManager::I().CsvWeightRyuuDic;
    const auto weightOf = [&](int32_t id) { return families.At(id).Weight(p); };
    return FC::GetRandomWithWeight(families.Keys(), num, weightOf, p.DRandom);
}

// One wanted core item if there is any, and the other places by `others`.
Ids PickAroundCore(Player& p, const Table& table, int32_t num, const std::function<bool(const Slot&)>& isWantedCore,
                   const Rule& others)
{
    Ids ids = GetRandomItemWithTotalWeight(
        p, table, [&](const Slot& s) { return isWantedCore(s) ? s.weight : 0; }, 1);
    if (ids.empty())
        return GetRandomItemWithTotalWeight(p, table, others, num);

    if (num > 1) {
        const Rule butCore = [&, core = ids.front()](const Slot& s) { return s.id == core ? 0 : others(s); };
        const Ids rest = GetRandomItemWithTotalWeight(p, table, butCore, num - 1);
        ids.insert(ids.end(), rest.begin(), rest.end());
    }
    ids.resize(num);
    return ids;
}

Ids RandomItemAbaAba(Player& p, const Table& table, int32_t num, float levelSeconds)
{
    int32_t& family = p.PlayerGameData.AssignedRyuu;
    if (family == 0)
        for (const int32_t picked : PickFamilies(p, 1))
            family = picked;

    const auto isOwnCore = [&](const Slot& s) { return s.ryuu == family && s.part == RyuuPart::Core; };
    if (levelSeconds > AbaAbaCoreTime)
        return PickAroundCore(p, table, num, isOwnCore,
                              [&](const Slot& s) { return s.weight * (s.ryuu == family ? 2 : 1); });
    return GetRandomItemWithTotalWeight(
        p, table, [&](const Slot& s) { return s.weight * (isOwnCore(s) ? 10 : 1); }, num);
}

Ids RandomItemSurvival(Player& p, const Table& table, int32_t num, float levelSeconds)
{
    std::optional<Ids>& families = p.PlayerGameData.AssignedRyuus;
    if (!families)
        families = PickFamilies(p, SurvivalFamilies);

    const auto isOwnCore = [&](const Slot& s) { return s.part == RyuuPart::Core && ListContains(*families, s.ryuu); };
    if (levelSeconds > SurvivalCoreTime)
        return PickAroundCore(p, table, num, isOwnCore, PlainWeight);
    return GetRandomItemWithTotalWeight(
        p, table, [&](const Slot& s) { return isOwnCore(s) ? 0 : s.weight; }, num);
}

Ids RandomItemStandard(Player& p, const Table& table, int32_t num)
{
    const Rule doubleCores = [](const Slot& s) { return s.weight * (s.part == RyuuPart::Core ? 2 : 1); };
    return GetRandomItemWithTotalWeight(p, table, doubleCores, num);
}

Ids RandomItemPunish(int32_t num)
{
    return Ids(num);
}

} // namespace

Ids ItemRolls::RandomItem(Player& p, const Table& table, int32_t num, float levelSeconds)
{
    Ids ids;
    switch (const GameType type = p.PlayerGameData.GameType) {
    case GameType::AbaAba: ids = RandomItemAbaAba(p, table, num, levelSeconds); break;
    case GameType::Survival: ids = RandomItemSurvival(p, table, num, levelSeconds); break;
    case GameType::Standard: ids = RandomItemStandard(p, table, num); break;
    case GameType::Punish: ids = RandomItemPunish(num); break;
    default: Fail("unknown game type {0}", static_cast<int32_t>(type));
    }
    return DravikSortClassExt::DravikRandomSort(ids, p.DRandom);
}

Ids ItemRolls::RandomItemCheat(Player& p, int32_t num)
{
    Ids ids(num);
    return DravikSortClassExt::DravikRandomSort(ids, p.DRandom);
}

} // namespace Velmora

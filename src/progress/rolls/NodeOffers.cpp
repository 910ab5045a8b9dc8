#include "progress/rolls/NodeOffers.h"

#include "data/CsvManager.h"
#include "data/rows/CharacterRows.h"
#include "data/rows/NodeRows.h"
#include "data/rows/WeightRows.h"
#include "framework/collections/DravikSortClassExt.h"
#include "framework/collections/FC.h"
#include "nodegraph/SkillNode.h"
#include "nodegraph/SkillNodeFactory.h"
#include "progress/Player.h"
#include "progress/RandomManager.h"
#include "progress/saves/GameData.h"

namespace Velmora {

namespace {

using Nodes = std::vector<Ref<SkillNode>>;
using OrganWeights = OrderedMap<int32_t, float>;

// A survival run withholds the character's favourites up to this level, and pushes them afterwards.
constexpr int32_t SurvivalLeanLevels = 10;
constexpr float NewOrganFactor = 1.5f;
constexpr float UnconnectableFactor = 0.5f;
constexpr float LastOfferFavouriteFactor = 1.5f;

bool Prefers(const Player& p, int32_t organ)
{
    return ListContains(p.Character().PreferNodeTypes(), organ);
}

bool Rejects(const Player& p, int32_t organ)
{
    return ListContains(p.Character().RejectNodeTypes(), organ);
}

template <class Test>
bool AnyNode(const Nodes& nodes, Test test)
{
    return std::any_of(nodes.begin(), nodes.end(), [&](const Ref<SkillNode>& node) { return test(*node); });
}

bool HoldsFavourite(const Player& p, const Nodes& offers)
{
    return AnyNode(offers, [&](const SkillNode& node) { return Prefers(p, node.Row().node_type); });
}

bool IsEligible(const Player& p, const CsvWeightSkillOrgan& row)
{
    return row.id != 0 && p.PlayerGameData.Difficulty >= row.min_difficulty &&
           (p.CurLevelCount >= row.min_wave || Prefers(p, row.id)) &&
           (p.CurLevelCount > RandomManager::RejectLevel || !Rejects(p, row.id)) &&
           (p.DailyChallenge || GameData::I().IsOrganUnlocked(row.id));
}

// What the weight of a preferred organ is multiplied by. That of a rejected one is divided by it.
float Generosity(const Player& p)
{
    switch (p.PlayerGameData.GameType) {
    case GameType::AbaAba: return 2;
    case GameType::Survival: return p.CurLevelCount <= SurvivalLeanLevels ? 0.5f : 2;
    case GameType::Punish: return 0.5f;
    default: return 1;
    }
}

OrganWeights StandardWeights(const Player& p)
{
    OrganWeights weights;
    for (const auto& [id, row] : CsvManager::I().CsvWeightSkillOrganDic) {
        if (!IsEligible(p, *row))
            continue;
        const int32_t organ = row->organ_type;
        auto weight = static_cast<float>(row->weight);
        if (!AnyNode(p.AllSkillNodes, [&](const SkillNode& node) { return node.Row().node_type == organ; }))
            weight *= NewOrganFactor;
        if (!AnyNode(p.AllSkillNodes,
                     [&](const SkillNode& node) { return ListContains(node.BackConnectTypes, organ); }))
            weight *= UnconnectableFactor;
        if (Prefers(p, organ))
            weight *= Generosity(p);
        if (Rejects(p, organ))
            weight /= Generosity(p);
        weights.Add(organ, weight);
    }
    return weights;
}

OrganWeights FunModeWeights(const Player& p)
{
    OrganWeights weights;
    for (const auto& [id, row] : CsvManager::I().CsvWeightSkillOrganDic) {
        const bool banned = p.FunModeBannedOrgans && ListContains(*p.FunModeBannedOrgans, id);
        if (!banned && GameData::I().IsOrganUnlocked(id))
            weights.Add(id, static_cast<float>(row->weight) * (Prefers(p, id) ? 2 : Rejects(p, id) ? 0.5f : 1));
    }
    return weights;
}

Ref<SkillNode> DrawOffer(Player& p, const OrganWeights& weights, int32_t rarityUP)
{
    const CsvManager& tables = CsvManager::I();
    const int32_t organ = FC::GetRandomOneWithWeight(
        weights.Keys(), [&](int32_t key) { return ToInt(weights.At(key)); }, p.DRandom);

    SkillNodeRarity rarity =
        Require(tables.GetCsvWeightLevelRelated(p.CurLevelCount)).GetRandomOneWithRarityUP(p, rarityUP);
    const bool lucky = p.DRandom.Next10000() < p.GetPurchasedValue(PurchaseType::SkillNodeRarityIncrease);
    if (lucky && rarity < SkillNodeRarity::High)
        rarity = static_cast<SkillNodeRarity>(static_cast<int32_t>(rarity) + 1);

    const auto weightOf = [&](const CsvWeightSkillNode* row) {
        const bool allowed = p.FunMode || p.PlayerGameData.Difficulty >= row->min_difficulty;
        return row->node_type == organ && allowed ? row->weight : 0;
    };
    const CsvWeightSkillNode* row =
        FC::GetRandomOneWithWeight(tables.CsvWeightSkillNodeDic.Values(), weightOf, p.DRandom);
    if (!row)
        Fail("can not find node, type:{0}", organ);
    return SkillNodeFactory::I().CreateNode(row->GetCsvSkillNodeId(rarity), p.DRandom, p.CurLevelCount);
}

} // namespace

Nodes NodeOffers::GetRandomSkillNodeStandard(Player& p, int32_t num, int32_t rarityUP)
{
    if (p.PlayerGameData.GameType == GameType::Unknown)
        return {};

    OrganWeights weights = StandardWeights(p);
    Nodes offers;
    for (int32_t i = 0; i < num; ++i) {
        if (i == num - 1 && !HoldsFavourite(p, offers))
            for (auto& [organ, weight] : weights)
                if (Prefers(p, organ))
                    weight *= LastOfferFavouriteFactor;
        offers.push_back(DrawOffer(p, weights, rarityUP));
    }
    return DravikSortClassExt::DravikRandomSort(offers, p.DRandom);
}

Nodes NodeOffers::GetRandomSkillNodeFunMode(Player& p, int32_t num, int32_t rarityUP)
{
    OrganWeights weights = FunModeWeights(p);
    Nodes offers;
    for (int32_t i = 0; i < num; ++i) {
        if (i >= 1 && i == num - 1 && !HoldsFavourite(p, offers))
            for (auto& [organ, weight] : weights)
                if (Prefers(p, organ))
                    weight += static_cast<float>(CsvManager::I().CsvWeightSkillOrganDic.At(organ).weight);
        offers.push_back(DrawOffer(p, weights, rarityUP));
    }
    return DravikSortClassExt::DravikRandomSort(offers, p.DRandom);
}

} // namespace Velmora

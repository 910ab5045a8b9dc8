/*
 * Binds the columns of the weight tables to fields and derives from them the lists, slots and
 * random picks that the rest of the program asks for. Each Bind ties column names to fields;
 * getters that need parsing or merging do it on first use and keep the result in a cache. The
 * fields of a row must therefore be complete before such a getter is first called. Weights that
 * depend on a player or a monster are not cached but worked out at each call.
 */
#include "data/rows/WeightRows.h"

#include "data/csv/CsvCells.h"
#include "data/csv/CsvColumns.h"
#include "framework/collections/FC.h"
#include "progress/Player.h"

namespace Velmora {

namespace {

// Takes the first list by value, so the row's own list stays as it is. Nothing is sorted or
// dropped: {1, 2} and {2, 3} give {1, 2, 2, 3}.
std::vector<int32_t> Joined(std::vector<int32_t> first, const std::vector<int32_t>& second)
{
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

} // namespace

void CsvWeightItem::Bind(CsvColumns& columns)
{
    columns.Add("id", id);
    columns.Add("type", type);
    columns.Add("preskill", preskill);
    columns.Add("prepotion", prepotion);
    // The four groups of ryuu, type and weight are separate columns here; Weights() gathers them
    // into slots.
    columns.Add("ryuu0", ryuu0);
    columns.Add("type0", type0);
    columns.Add("weight0", weight0);
    columns.Add("ryuu1", ryuu1);
    columns.Add("type1", type1);
    columns.Add("weight1", weight1);
    columns.Add("ryuu2", ryuu2);
    columns.Add("type2", type2);
    columns.Add("weight2", weight2);
    columns.Add("ryuu3", ryuu3);
    columns.Add("type3", type3);
    columns.Add("weight3", weight3);
    columns.Add("initial", initial);
    columns.Add("character", character);
    columns.ReadOnly({"Weights", "PreSkills", "PrePotions", "ByCharacters"});
}

const std::vector<CsvWeightItem::Slot>& CsvWeightItem::Weights() const
{
    return m_caches.weights.Get([this] {
        // Every slot carries the id of the row, so that it still names its item once it is taken
        // out of the row.
        std::vector<Slot> slots = {
            {id, ryuu0, type0, weight0},
            {id, ryuu1, type1, weight1},
            {id, ryuu2, type2, weight2},
            {id, ryuu3, type3, weight3},
        };
        // Unused slots may stand anywhere, and the rest close up in column order: ryuus 3, 0, 5, 0
        // give two slots, for 3 and 5.
        std::erase_if(slots, [](const Slot& slot) { return slot.ryuu == 0; });
        return slots;
    });
}

const std::vector<int32_t>& CsvWeightItem::PreSkills() const
{
    return m_caches.preSkills.Get([this] { return CsvCells::ParseInts(preskill); });
}

const std::vector<int32_t>& CsvWeightItem::PrePotions() const
{
    return m_caches.prePotions.Get([this] { return CsvCells::ParseInts(prepotion); });
}

const OrderedSet<int32_t>& CsvWeightItem::ByCharacters() const
{
    return m_caches.characters.Get([this] {
        OrderedSet<int32_t> characters;
        for (int32_t characterId : CsvCells::ParseInts(character))
            characters.Add(characterId);
        return characters;
    });
}

// Logs and returns instead of throwing, so the caller carries on with a weight of 0.
int32_t CsvWeightItem::RefuseWeight()
{
    Log::Error("新技能");
    return 0;
}

CsvWeightItem CsvWeightItem::Clone() const
{
    CsvWeightItem copy = *this;
    copy.any.RangeDataDic.Clear();
    // The copy starts with empty caches, so its lists come from its own fields, even when these
    // are changed between cloning and the first call of a getter.
    copy.m_caches = {};
    return copy;
}

void CsvWeightRyuu::Bind(CsvColumns& columns)
{
    columns.Add("id", id);
    columns.Add("weight", weight);
    columns.Add("name", name);
    columns.Add("character", character);
    columns.ReadOnly({"Characters"});
}

const std::vector<int32_t>& CsvWeightRyuu::Characters() const
{
    return m_characters.Get([this] { return CsvCells::ParseInts(character); });
}

int32_t CsvWeightRyuu::Weight(const Player& p) const
{
    // An empty list means no character rather than all of them: the ryuu then weighs 0 for every
    // player.
    return ListContains(Characters(), p.CharacterID) ? weight : 0;
}

void CsvRyuuContent::Bind(CsvColumns& columns)
{
    columns.Add("id", id);
    columns.Add("core_skills", core_skills);
    columns.Add("general_skills", general_skills);
    columns.Add("core_potions", core_potions);
    columns.Add("general_potions", general_potions);
    columns.ReadOnly({"skills", "potoins"});
}

// The joined list is built once, so the core and general lists must be filled before the first
// call; an item added later would not appear in it.
const std::vector<int32_t>& CsvRyuuContent::skills() const
{
    return m_skills.Get([this] { return Joined(core_skills, general_skills); });
}

const std::vector<int32_t>& CsvRyuuContent::potoins() const
{
    return m_potions.Get([this] { return Joined(core_potions, general_potions); });
}

// Every type other than Skill gets the potions. The result is the row's own list, not a cached
// copy, so it shows later additions.
const std::vector<int32_t>& CsvRyuuContent::CoreContent(ItemType type) const
{
    return type == ItemType::Skill ? core_skills : core_potions;
}

const std::vector<int32_t>& CsvRyuuContent::GeneralContent(ItemType type) const
{
    return type == ItemType::Skill ? general_skills : general_potions;
}

void CsvWeightChest::Bind(CsvColumns& columns)
{
    columns.Add("id", id);
    columns.Add("bronze", bronze);
    columns.Add("silver", silver);
    columns.Add("gold", gold);
}

void CsvWeightGameType::Bind(CsvColumns& columns)
{
    columns.Add("id", id);
    columns.Add("weight", weight);
}

void CsvWeightLevelRelated::Bind(CsvColumns& columns)
{
    columns.Add("tid", tid);
    // The first three are weights of rarities, for GetRandomOneWithRarityUP; the next three are
    // weights of drops, for DropWeight.
    columns.Add("low", low);
    columns.Add("medium", medium);
    columns.Add("high", high);
    columns.Add("normal", normal);
    columns.Add("elite", elite);
    columns.Add("boss", boss);
    columns.Add("reroll_cost", reroll_cost);
}

SkillNodeRarity CsvWeightLevelRelated::GetRandomOneWithRarityUP(Player& p, int32_t lv) const
{
    // Without this check a negative lv would skip the loop and pass for 0.
    if (lv < 0)
        Fail("rarities cannot be raised by {} steps", lv);
    using enum SkillNodeRarity;
    OrderedMap<SkillNodeRarity, int32_t> weights = {{Low, low}, {Medium, medium}, {High, high}};
    // The right side is built from the old weights before it replaces them. With weights 70, 25
    // and 5, one step gives 0, 70 and 30, and two give 0, 0 and 100. By then all the weight is on
    // High and a further step would change nothing, hence the limit of 2.
    for (int32_t step = 0; step < std::min(lv, 2); ++step)
        weights = {{Low, 0}, {Medium, weights.At(Low)}, {High, WrapAdd(weights.At(Medium), weights.At(High))}};
    return FC::GetRandomOneWithWeight(weights, p.DRandom);
}

int32_t CsvWeightLevelRelated::DropWeight(MonsterType monsterType) const
{
    switch (monsterType) {
    case MonsterType::Normal: return normal;
    case MonsterType::Elite: return elite;
    case MonsterType::Boss:
    // An epic boss has no column of its own and shares the weight of a boss; types not listed here
    // weigh 0.
    case MonsterType::EpicBoss: return boss;
    default: return 0;
    }
}

void CsvWeightSkillNode::Bind(CsvColumns& columns)
{
    columns.Add("id", id);
    columns.Add("node_big_type", node_big_type);
    columns.Add("node_type", node_type);
    columns.Add("name", name);
    columns.Add("weight", weight);
    columns.Add("min_difficulty", min_difficulty);
    columns.Unsupported("QualityDic", "OrderedMap");
}

int32_t CsvWeightSkillNode::GetCsvSkillNodeId(SkillNodeRarity rarity) const
{
    // The table manager must have filled QualityDic before this. A rarity that is not there stops
    // with the row's id in the message, so that no caller goes on with an invented node id.
    const int32_t* nodeId = QualityDic.Find(rarity);
    if (!nodeId)
        Fail("SkillNode.csv has no row of quality {} with the basic_id {}", static_cast<int32_t>(rarity), id);
    return *nodeId;
}

void CsvWeightSkillOrgan::Bind(CsvColumns& columns)
{
    columns.Add("id", id);
    columns.Add("name", name);
    columns.Add("organ_type", organ_type);
    columns.Add("big_node_type", big_node_type);
    columns.Add("weight", weight);
    columns.Add("min_difficulty", min_difficulty);
    columns.Add("min_wave", min_wave);
    columns.Add("need_unlock", need_unlock);
}

} // namespace Velmora

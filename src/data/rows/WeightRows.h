#pragma once

#include "actors/MonsterType.h"
#include "data/csv/CsvBase.h"
#include "nodegraph/SkillBigNodeType.h"
#include "nodegraph/SkillNodeRarity.h"
#include "progress/Difficulty.h"
#include "progress/ItemType.h"

namespace Velmora {

class Player;

// How central an item is to a ryuu, which is a school of skills and potions that work together.
enum class RyuuPart : int32_t {
    Core = 0,
    General = 1,
};

// WeightSkill.csv and WeightPotion.csv: how likely an item is in each of up to four ryuus.
class CsvWeightItem final : public CsvBase {
public:
    struct Slot {
        int32_t id = 0; // of the row
        int32_t ryuu = 0;
        RyuuPart part{};
        int32_t weight = 0;
    };

    void Bind(CsvColumns& columns) override;

    // The slots whose ryuu is not 0, as they were at the first call.
    const std::vector<Slot>& Weights() const;
    const std::vector<int32_t>& PreSkills() const;
    const std::vector<int32_t>& PrePotions() const;
    const OrderedSet<int32_t>& ByCharacters() const;

    // Runs hand out organs, not skills and potions, so under any rule an item weighs 0, and asking logs an error.
    template <class Rule>
    int32_t TotalWeight(const Player&, const Rule&) const
    {
        return RefuseWeight();
    }

    // The same columns and "any" values, without the "rangeany" ranges and without what was worked out so far.
    CsvWeightItem Clone() const;

    int32_t id = 0;
    ItemType type{};
    std::string preskill;
    std::string prepotion;
    int32_t ryuu0 = 0;
    RyuuPart type0{};
    int32_t weight0 = 0;
    int32_t ryuu1 = 0;
    RyuuPart type1{};
    int32_t weight1 = 0;
    int32_t ryuu2 = 0;
    RyuuPart type2{};
    int32_t weight2 = 0;
    int32_t ryuu3 = 0;
    RyuuPart type3{};
    int32_t weight3 = 0;
    int32_t initial = 0;
    std::string character;

private:
    static int32_t RefuseWeight();

    struct Caches {
        CsvCache<std::vector<Slot>> weights;
        CsvCache<std::vector<int32_t>> preSkills;
        CsvCache<std::vector<int32_t>> prePotions;
        CsvCache<OrderedSet<int32_t>> characters;
    };
    Caches m_caches;
};

// WeightRyuu.csv: how likely a ryuu is, and for which characters.
class CsvWeightRyuu final : public CsvBase {
public:
    void Bind(CsvColumns& columns) override;

    const std::vector<int32_t>& Characters() const;
    // 0 unless the player's character is listed.
    int32_t Weight(const Player& p) const;

    int32_t id = 0;
    int32_t weight = 0;
    std::string name;
    std::string character;

private:
    CsvCache<std::vector<int32_t>> m_characters;
};

// The items of one ryuu. It has no file: the table manager collects it from the weights of skills and potions.
class CsvRyuuContent final : public CsvBase {
public:
    void Bind(CsvColumns& columns) override;

    // The core items, then the general ones.
    const std::vector<int32_t>& skills() const;
    const std::vector<int32_t>& potoins() const;
    const std::vector<int32_t>& CoreContent(ItemType type) const;
    const std::vector<int32_t>& GeneralContent(ItemType type) const;

    int32_t id = 0;
    std::vector<int32_t> core_skills;
    std::vector<int32_t> general_skills;
    std::vector<int32_t> core_potions;
    std::vector<int32_t> general_potions;

private:
    CsvCache<std::vector<int32_t>> m_skills;
    CsvCache<std::vector<int32_t>> m_potions;
};

// WeightChest.csv: what a potion's weights are multiplied by in each tier of chest; 0 keeps it out.
class CsvWeightChest final : public CsvBase {
public:
    void Bind(CsvColumns& columns) override;

    int32_t id = 0;
    int32_t bronze = 0;
    int32_t silver = 0;
    int32_t gold = 0;
};

// WeightGameType.csv: how likely each type of game is.
class CsvWeightGameType final : public CsvBase {
public:
    void Bind(CsvColumns& columns) override;

    int32_t id = 0;
    int32_t weight = 0;
};

// WeightLevelRelated.csv: the odds of rarities and drops in one wave of a run.
class CsvWeightLevelRelated final : public CsvBase {
public:
    void Bind(CsvColumns& columns) override;

    // One draw on the player's generator. Each step of lv, up to 2, moves the weights up one rarity; a negative
    // lv throws.
    SkillNodeRarity GetRandomOneWithRarityUP(Player& p, int32_t lv) const;
    int32_t DropWeight(MonsterType monsterType) const;

    int32_t tid = 0;
    int32_t low = 0;
    int32_t medium = 0;
    int32_t high = 0;
    int32_t normal = 0;
    int32_t elite = 0;
    int32_t boss = 0;
    int32_t reroll_cost = 0;
};

// WeightSkillNode.csv: how likely an organ is within its type, by basic_id.
class CsvWeightSkillNode final : public CsvBase {
public:
    void Bind(CsvColumns& columns) override;

    // Throws when the organ has no row of that rarity.
    int32_t GetCsvSkillNodeId(SkillNodeRarity rarity) const;

    int32_t id = 0;
    int32_t node_big_type = 0;
    int32_t node_type = 0;
    std::string name;
    int32_t weight = 0;
    Difficulty min_difficulty{};

    OrderedMap<SkillNodeRarity, int32_t> QualityDic; // SkillNode ids, filled by the table manager
};

// WeightOrgan.csv: how likely a type of organ is, and from when.
class CsvWeightSkillOrgan final : public CsvBase {
public:
    void Bind(CsvColumns& columns) override;

    int32_t id = 0;
    std::string name;
    int32_t organ_type = 0;
    SkillBigNodeType big_node_type{};
    int32_t weight = 0;
    Difficulty min_difficulty{};
    int32_t min_wave = 0;
    bool need_unlock = false;
};

} // namespace Velmora

#pragma once

#include "actors/ExperimentTargetType.h"
#include "data/csv/CsvBase.h"
#include "skills/EnumCharacterType.h"
#include "skills/TalentType.h"

namespace Velmora {

class Player;

// Character.csv: a playable creature.
class CsvCharacter final : public CsvBase {
public:
    void Bind(CsvColumns& columns) override;
    void Init() override;

    const std::string& name() const;
    const std::string& desc() const;
    const std::vector<int32_t>& PreferNodeTypes() const;
    const std::vector<int32_t>& RejectNodeTypes() const;
    const std::vector<int32_t>& TalentSkills() const;
    // The BattlePurchase rows that the shop offers in the player's run.
    const std::vector<int32_t>& AllPurchases(const Player& p) const;

    int32_t id = 0;
    int32_t actorid = 0;
    int32_t rerollcost = 0;
    std::string res;
    bool unlock = false;
    int32_t unlock_by = 0; // an achievement
    std::string prefer_node_type;
    std::string reject_node_type;
    std::vector<int32_t> purchase;
    std::vector<int32_t> endless_extra;
    int32_t init_node_plan_id = 0;
    std::string talent_skills;
    int32_t node_limit = 0; // nodes that a brain can carry

    std::vector<int32_t> endless_purchase; // purchase, then endless_extra; filled by Init

private:
    CsvCache<std::vector<int32_t>> m_preferNodeTypes;
    CsvCache<std::vector<int32_t>> m_rejectNodeTypes;
    CsvCache<std::vector<int32_t>> m_talentSkills;
};

// CharacterSkill.csv: a talent of a character or of a daily challenge.
class CsvCharacterSkill final : public CsvBase {
public:
    void Bind(CsvColumns& columns) override;

    // The text of basicid with value filled in.
    std::string desc() const;

    int32_t id = 0;
    int32_t basicid = 0;
    EnumCharacterType skill_type{};
    std::string func_name; // class name
    int32_t value = 0;
    std::vector<int32_t> filter_character; // characters that never get it
    bool is_daily = false;
};

// Talent.csv: a permanent upgrade, with a cost and a value for each of its levels.
class CsvTalent final : public CsvBase {
public:
    void Bind(CsvColumns& columns) override;

    const std::string& name() const;
    const std::string& desc() const;
    // desc with the value of level lv (0 for none) and of the first level. Throws for a level without a value.
    std::string Desc(int32_t lv) const;
    TalentType type() const { return static_cast<TalentType>(id); }
    const std::vector<int32_t>& Costs() const;
    const std::vector<int32_t>& Values() const;
    const std::vector<int32_t>& Tags() const;
    int32_t max_level() const { return static_cast<int32_t>(Costs().size()); }

    int32_t id = 0;
    std::string cost;
    std::string value;
    std::string tags;

private:
    CsvCache<std::vector<int32_t>> m_costs;
    CsvCache<std::vector<int32_t>> m_values;
    CsvCache<std::vector<int32_t>> m_tags;
};

// PlayerExp.csv: the experience curve.
class CsvExp final : public CsvBase {
public:
    void Bind(CsvColumns& columns) override;

    int32_t lv = 0;
    int32_t exp = 0; // the total at which the level ends
};

// The handicaps of a run, by their ids in the Experiment table: fragility, frenzy, hardening, slowness, danger,
// weakness, fear, binding, concentration and rebuilding.
enum class Experiment : int32_t {
    脆弱实验 = 1,
    狂暴实验 = 2,
    硬化实验 = 3,
    迟缓实验 = 4,
    危险实验 = 5,
    衰弱实验 = 6,
    恐惧实验 = 7,
    束缚实验 = 8,
    集中实验 = 9,
    重构实验 = 10,
};

// Experiment.csv: a handicap of a run.
class CsvExperiment final : public CsvBase {
public:
    void Bind(CsvColumns& columns) override;

    const std::string& name() const;
    const std::string& desc() const;
    Experiment experiment() const { return static_cast<Experiment>(id); }
    const std::vector<ExperimentTargetType>& GetTargetTypes() const;

    int32_t id = 0;
    std::string target;
    std::string tags;
    int32_t value1 = 0;
    int32_t value2 = 0;
    int32_t value3 = 0;

private:
    CsvCache<std::vector<ExperimentTargetType>> m_targetTypes;
};

} // namespace Velmora

#pragma once

#include "actors/ActorType.h"
#include "battlefield/AutoAttackDirLogic.h"
#include "battlefield/MeleeHitShape.h"
#include "data/csv/CsvBase.h"
#include "skills/SpecicalEntryFuncEnum.h"

namespace Velmora {

class CsvLootInfo;

// The tags that code refers to. The Tag table may have any others.
enum class SkillTagEnum : int32_t {
    PlayerGeneral = 12, // given to every skill of the player
};

namespace Consts {
// The Entry row that carries SkillTagEnum::PlayerGeneral.
constexpr int32_t PlayerGeneralEntryID = 900000;
} // namespace Consts

// ActorSkill.csv: one level of one skill. Times are milliseconds and distances hundredths of a unit.
class CsvSkill final : public CsvBase {
public:
    void Bind(CsvColumns& columns) override;

    // The ids in skill_entry, then those added since. A part that is not a number is logged and stands as 0.
    const std::vector<int32_t>& Skill_Entrys() const { return Entries(); }
    void AddEntry(int32_t entryId) { Entries().push_back(entryId); }
    AutoAttackDirLogic GetAtkDirLogic() const { return static_cast<AutoAttackDirLogic>(attacklogic); }
    MeleeHitShape GetHitShape() const { return static_cast<MeleeHitShape>(hit_shape); }
    // Both are null when their cell is empty.
    const std::vector<std::string>* Gethit_actor_actorbuffs() const;
    const std::vector<ActorType>* Getaddbuff_actortyperange() const;

    int32_t id = 0;
    std::string base_id;  // class name
    int32_t level_up = 0; // the row of the next level, 0 at the last
    int32_t level = 0;
    int32_t bigskillname = 0; // the family of skills, and its LootInfo row
    std::string name;
    std::string desc;
    std::string detail;
    int32_t cooldown = 0;
    std::string skill_entry;
    int32_t atk_speed = 0;
    int32_t atk_interval = 0;
    int32_t damage = 0;
    int32_t damage_type = 0;
    int32_t damage_add = 0;
    int32_t damage_mult = 0;
    int32_t attacklogic = 0;
    int32_t emitterTid = 0;
    int32_t maxProjectileCount = 0;
    std::string hit_actor_actorbuff;
    std::string addbuff_actortyperange;
    int32_t hit_unit_buff_to = 0;
    std::string buffeffect;
    std::string icon_name;
    int32_t max_layer = 0;
    int32_t duration = 0;
    std::string melee_id;
    int32_t hit_shape = 0;
    int32_t hit_angle_range = 0;
    int32_t hit_radius = 0;
    int32_t hit_width = 0;
    int32_t areaeffect_id = 0;
    std::string skillmotion;
    bool isDebuffEffect = false;

    // Filled by the table manager: the tags of this row's entries, and of the entries of its whole family.
    std::vector<int32_t> Tags;
    std::vector<int32_t> BigSkillTags;

private:
    std::vector<int32_t>& Entries() const;

    CsvCache<std::vector<int32_t>> m_entries;
    CsvCache<std::vector<std::string>> m_hitBuffs;
    CsvCache<std::vector<ActorType>> m_buffedTypes;
};

// PlayerSkill.csv: the level-1 rows of the skills that belong to the player.
class CsvPlayerSkill final : public CsvBase {
public:
    void Bind(CsvColumns& columns) override;

    int32_t tid = 0;
    std::string desc;
};

// Entry.csv: one line of a skill's description, with the tags that it gives the skill.
class CsvEntry final : public CsvBase {
public:
    void Bind(CsvColumns& columns) override;

    const std::string& desc() const;
    const std::vector<int32_t>& Tags() const;
    SpecicalEntryFuncEnum GetEntryFunc() const { return static_cast<SpecicalEntryFuncEnum>(func_id); }

    int32_t tid = 0;
    std::string tag;
    int32_t func_id = 0;
    bool lessthan_0 = false;
    bool hide = false;

private:
    CsvCache<std::vector<int32_t>> m_tags;
};

// Tag.csv: a keyword of skills, with the potion modifiers that apply to it.
class CsvTag final : public CsvBase {
public:
    void Bind(CsvColumns& columns) override;

    const std::string& name() const;
    const std::vector<int32_t>& Modifiers() const;

    int32_t tid = 0;
    std::string modifier;
    bool hidedesc = false;

private:
    CsvCache<std::vector<int32_t>> m_modifiers;
};

// The entries of one family of skills. It has no file: the table manager builds one for each bigskillname.
class CsvSkillsEntry final : public CsvBase {
public:
    void Bind(CsvColumns& columns) override;

    // Takes level-1 rows only, each once.
    void AddSkill(const CsvSkill& csv);
    // Every entry id of the family, once, in first-seen order.
    const std::vector<int32_t>& GetEntrys() const;

    int32_t Tid = 0;
    OrderedMap<int32_t, std::vector<int32_t>> Skill_Entrys_Dic; // skill id -> entry ids

private:
    CsvCache<std::vector<int32_t>> m_entries;
};

// What a skill row gets from other tables. Lists hold each id once, in first-seen order.
namespace CsvExtension {

// The tags of the skill's own entries, or of its family's. Throws for an entry without a row.
std::vector<int32_t> Tags(const CsvSkill& csv, bool useBigname);
// The potion modifiers of the skill's tags. Throws for a tag without a row.
std::vector<int32_t> Modifiers(const CsvSkill& csv);
const CsvLootInfo* LootInfo(const CsvSkill& csv);
// Throws when the skill's family has no loot row.
const std::string& IconPath(const CsvSkill& skill);

} // namespace CsvExtension

} // namespace Velmora

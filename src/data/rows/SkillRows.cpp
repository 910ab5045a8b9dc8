/*
 * Binds the tables of skills, entries and tags, and follows the links between them: a skill has
 * entries, an entry has tags, and a tag has modifiers. List cells stay text and are parsed through
 * a cache in the row when a getter asks for them. CsvSkillsEntry joins the entries of the skills
 * in one family, and CsvExtension walks the links with the help of CsvManager, so the tables must
 * be loaded first. An entry or tag id without a row throws there.
 */
#include "data/rows/SkillRows.h"

#include "data/CsvManager.h"
#include "data/csv/CsvCells.h"
#include "data/csv/CsvColumns.h"
#include "data/rows/LootRows.h"
#include "data/text/LocalizeRows.h"

namespace Velmora {

void CsvSkill::Bind(CsvColumns& columns)
{
    columns.Add("id", id);
    columns.Add("base_id", base_id);
    columns.Add("level_up", level_up);
    columns.Add("level", level);
    columns.Add("bigskillname", bigskillname);
    columns.Add("name", name);
    columns.Add("desc", desc);
    columns.Add("detail", detail);
    columns.Add("cooldown", cooldown);
    columns.Add("skill_entry", skill_entry);
    columns.Add("atk_speed", atk_speed);
    columns.Add("atk_interval", atk_interval);
    columns.Add("damage", damage);
    columns.Add("damage_type", damage_type);
    columns.Add("damage_add", damage_add);
    columns.Add("damage_mult", damage_mult);
    columns.Add("attacklogic", attacklogic);
    columns.Add("emitterTid", emitterTid);
    columns.Add("maxProjectileCount", maxProjectileCount);
    columns.Add("hit_actor_actorbuff", hit_actor_actorbuff);
    columns.Add("addbuff_actortyperange", addbuff_actortyperange);
    columns.Add("hit_unit_buff_to", hit_unit_buff_to);
    columns.Add("buffeffect", buffeffect);
    columns.Add("icon_name", icon_name);
    columns.Add("max_layer", max_layer);
    columns.Add("duration", duration);
    columns.Add("melee_id", melee_id);
    columns.Add("hit_shape", hit_shape);
    columns.Add("hit_angle_range", hit_angle_range);
    columns.Add("hit_radius", hit_radius);
    columns.Add("hit_width", hit_width);
    columns.Add("areaeffect_id", areaeffect_id);
    columns.Add("skillmotion", skillmotion);
    columns.Add("isDebuffEffect", isDebuffEffect);
    columns.ReadOnly(
        {"Skill_Entrys", "GetAtkDirLogic", "GetHitShape", "Gethit_actor_actorbuffs", "Getaddbuff_actortyperange"});
}

// The cell 12&x&7 gives 12, 0, 7: a part that is not a number is logged and kept as 0, so the list
// has one element per part. The reference leads into the cache, so a caller that changes the list
// changes it for later readers of this row too.
std::vector<int32_t>& CsvSkill::Entries() const
{
    return m_entries.Get([this] {
        std::vector<int32_t> entries;
        // An empty cell is a skill without entries and no error, so it leaves before the parsing
        // that logs.
        if (skill_entry.empty())
            return entries;
        for (std::string_view part : CsvCells::Split(skill_entry, '&')) {
            const std::optional<int32_t> entry = CsvCells::TryParseInt(part);
            if (!entry)
                Log::Error("error skillentry  skillid ={}   error entryid {}", id, part);
            else if (*entry == 0)
                Log::Error("unknow skillentry  skillid ={}", id);
            entries.push_back(entry.value_or(0));
        }
        return entries;
    });
}

// Returns null for an empty cell, so callers must check before they loop. Otherwise the pointer
// leads into the cache of this row and is valid only as long as the row is.
const std::vector<std::string>* CsvSkill::Gethit_actor_actorbuffs() const
{
    if (hit_actor_actorbuff.empty())
        return nullptr;
    return &m_hitBuffs.Get([this] { return CsvCells::ParseNames(hit_actor_actorbuff); });
}

const std::vector<ActorType>* CsvSkill::Getaddbuff_actortyperange() const
{
    if (addbuff_actortyperange.empty())
        return nullptr;
    return &m_buffedTypes.Get([this] {
        std::vector<ActorType> types;
        // This cell is separated by *, unlike the & of skill_entry. The numbers are cast without a
        // check, so one that ActorType does not name is passed on as it is.
        for (int32_t type : CsvCells::ParseInts(addbuff_actortyperange, '*'))
            types.push_back(static_cast<ActorType>(type));
        return types;
    });
}

void CsvPlayerSkill::Bind(CsvColumns& columns)
{
    columns.Add("tid", tid);
    columns.Add("desc", desc);
}

void CsvEntry::Bind(CsvColumns& columns)
{
    columns.Add("tid", tid);
    columns.Add("tag", tag);
    columns.Add("func_id", func_id);
    columns.Add("lessthan_0", lessthan_0);
    columns.Add("hide", hide);
    columns.ReadOnly({"desc", "Tags", "GetEntryFunc"});
}

const std::string& CsvEntry::desc() const
{
    return RowTexts(CsvManager::I().CsvLocalizeEntryDic, tid, "CsvEntry").GetContent("desc");
}

const std::vector<int32_t>& CsvEntry::Tags() const
{
    return m_tags.Get([this] { return CsvCells::ParseInts(tag); });
}

void CsvTag::Bind(CsvColumns& columns)
{
    columns.Add("tid", tid);
    columns.Add("modifier", modifier);
    columns.Add("hidedesc", hidedesc);
    columns.ReadOnly({"name", "Modifiers"});
}

const std::string& CsvTag::name() const
{
    return RowTexts(CsvManager::I().CsvLocalizeTagDic, tid, "CsvTag").GetContent("name");
}

const std::vector<int32_t>& CsvTag::Modifiers() const
{
    return m_modifiers.Get([this] { return CsvCells::ParseInts(modifier); });
}

void CsvSkillsEntry::Bind(CsvColumns& columns)
{
    columns.Add("Tid", Tid);
    columns.ReadOnly({"GetEntrys"});
    // AddSkill fills this map from the skill rows; it has no column.
    columns.Unsupported("Skill_Entrys_Dic", "OrderedMap");
}

// Only level 1 counts, so the higher levels of a skill add nothing to the family. All skills have
// to be added before the first GetEntrys, whose result is cached.
void CsvSkillsEntry::AddSkill(const CsvSkill& csv)
{
    if (csv.level == 1)
        Skill_Entrys_Dic.TryAdd(csv.id, csv.Skill_Entrys());
}

// Joins the lists without repeats: skills with the entries 1, 2 and 2, 3 give 1, 2, 3.
const std::vector<int32_t>& CsvSkillsEntry::GetEntrys() const
{
    return m_entries.Get([this] {
        OrderedSet<int32_t> all;
        for (const auto& [skill, entries] : Skill_Entrys_Dic) {
            for (int32_t entry : entries)
                all.Add(entry);
        }
        return all.Keys();
    });
}

// Collects each tag once, either from the skill's own entries or, with useBigname, from those of
// its whole family.
std::vector<int32_t> CsvExtension::Tags(const CsvSkill& csv, bool useBigname)
{
    const CsvManager& tables = CsvManager::I();
    // A bigskillname of 0 means that the skill has no family, so no lookup is made.
    const CsvSkillsEntry* family = csv.bigskillname != 0 ? tables.GetSkillEntrys(csv.bigskillname) : nullptr;
    // Without a family there is nothing to collect, and the loop below relies on family not being
    // null when useBigname is set.
    if (useBigname && !family)
        return {};

    OrderedSet<int32_t> tags;
    for (int32_t entryId : useBigname ? family->GetEntrys() : csv.Skill_Entrys()) {
        const CsvEntry* entry = tables.GetCsvEntry(entryId);
        // An entry kept as 0 by Entries ends here too, unless Entry.csv has a row 0.
        if (!entry) {
            Log::Error("skill id = {} ,can not find entry id = {} from entrycsv ", csv.id, entryId);
            Fail("ActorSkill.csv: skill {} has the entry {}, which is not in Entry.csv", csv.id, entryId);
        }
        for (int32_t tag : entry->Tags())
            tags.Add(tag);
    }
    return tags.Keys();
}

// Starts from the member csv.Tags, which is not computed here: it must be filled before the call,
// or the result is empty. Modifiers shared by several tags appear once.
std::vector<int32_t> CsvExtension::Modifiers(const CsvSkill& csv)
{
    OrderedSet<int32_t> modifiers;
    for (int32_t tagId : csv.Tags) {
        const CsvTag* tag = CsvManager::I().GetCsvTag(tagId);
        if (!tag)
            Fail("skill {} has the tag {}, which is not in Tag.csv", csv.id, tagId);
        for (int32_t modifier : tag->Modifiers())
            modifiers.Add(modifier);
    }
    return modifiers.Keys();
}

// The key is the family and not the skill id, so all skills of a family share one loot row.
// IconPath tests the result for null.
const CsvLootInfo* CsvExtension::LootInfo(const CsvSkill& csv)
{
    return CsvManager::I().GetCsvLootInfo(csv.bigskillname);
}

// Gives the icon of the family's loot row, not the icon_name of the skill, and throws when the
// family has no such row.
const std::string& CsvExtension::IconPath(const CsvSkill& skill)
{
    const CsvLootInfo* loot = LootInfo(skill);
    if (!loot)
        Fail("skill {} is of the family {}, which is not in LootInfo.csv", skill.id, skill.bigskillname);
    return loot->icon;
}

} // namespace Velmora

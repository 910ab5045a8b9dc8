/*
 * Binds the tables for characters, their skills, talents, experience and experiments, and derives
 * from the cells what the game asks for. Some list columns are bound straight into vectors, while
 * others are kept as text and parsed through a cache by their getters. Names and descriptions come
 * from the localisation tables of CsvManager at each call, and two of the descriptions also have
 * numbers filled in. CsvCharacter further needs its Init after Bind, because its list for endless
 * mode is joined there.
 */
#include "data/rows/CharacterRows.h"

#include "data/CsvManager.h"
#include "data/csv/CsvCells.h"
#include "data/csv/CsvColumns.h"
#include "data/text/LocalizeRows.h"
#include "data/text/StringFormat.h"
#include "progress/Player.h"

namespace Velmora {

void CsvCharacter::Bind(CsvColumns& columns)
{
    columns.Add("id", id);
    columns.Add("actorid", actorid);
    columns.Add("rerollcost", rerollcost);
    columns.Add("res", res);
    columns.Add("unlock", unlock);
    columns.Add("unlock_by", unlock_by);
    columns.Add("prefer_node_type", prefer_node_type);
    columns.Add("reject_node_type", reject_node_type);
    columns.Add("purchase", purchase);
    columns.Add("endless_extra", endless_extra);
    columns.Add("init_node_plan_id", init_node_plan_id);
    columns.Add("talent_skills", talent_skills);
    columns.Add("node_limit", node_limit);
    // Names of methods that compute their result, with no member behind them.
    columns.ReadOnly({"name", "desc", "PreferNodeTypes", "RejectNodeTypes", "TalentSkills"});
}

void CsvCharacter::Init()
{
    // Assigning first makes a second call start afresh instead of adding the extras again. A
    // purchase list of 1, 2 with the extra 5 gives 1, 2, 5, and the plain list stays as it was.
    endless_purchase = purchase;
    endless_purchase.insert(endless_purchase.end(), endless_extra.begin(), endless_extra.end());
}

const std::string& CsvCharacter::name() const
{
    return RowTexts(CsvManager::I().CsvLocalizeCharacterDic, id, "CsvCharacter").GetContent("name");
}

const std::string& CsvCharacter::desc() const
{
    return RowTexts(CsvManager::I().CsvLocalizeCharacterDic, id, "CsvCharacter").GetContent("desc");
}

const std::vector<int32_t>& CsvCharacter::PreferNodeTypes() const
{
    // The member keeps the raw cell text, which is also what an export writes; only the cache
    // holds the numbers.
    return m_preferNodeTypes.Get([this] { return CsvCells::ParseInts(prefer_node_type); });
}

const std::vector<int32_t>& CsvCharacter::RejectNodeTypes() const
{
    return m_rejectNodeTypes.Get([this] { return CsvCells::ParseInts(reject_node_type); });
}

const std::vector<int32_t>& CsvCharacter::TalentSkills() const
{
    return m_talentSkills.Get([this] { return CsvCells::ParseInts(talent_skills); });
}

const std::vector<int32_t>& CsvCharacter::AllPurchases(const Player& p) const
{
    // Both operands are vectors of the same type, so the result refers to the row's own list and
    // nothing is copied. It must not outlive the row.
    return p.EndlessMode ? endless_purchase : purchase;
}

void CsvCharacterSkill::Bind(CsvColumns& columns)
{
    columns.Add("id", id);
    columns.Add("basicid", basicid);
    columns.Add("skill_type", skill_type);
    columns.Add("func_name", func_name);
    columns.Add("value", value);
    columns.Add("filter_character", filter_character);
    columns.Add("is_daily", is_daily);
    columns.ReadOnly({"desc"});
}

std::string CsvCharacterSkill::desc() const
{
    // Looked up by basicid, not id, so skills with the same basicid share one text and differ in
    // the value put into it.
    const CsvLocalizeContent& texts =
        RowTexts(CsvManager::I().CsvLocalizeCharacterTalentDic, basicid, "CsvCharacterSkill");
    // The filled-in text is a new string on every call, which is why this returns by value while
    // other descriptions return a reference.
    return StringFormat::Format(texts.GetContent("desc"), "value", value);
}

void CsvTalent::Bind(CsvColumns& columns)
{
    columns.Add("id", id);
    columns.Add("cost", cost);
    columns.Add("value", value);
    columns.Add("tags", tags);
    columns.ReadOnly({"name", "desc", "type", "Costs", "Values", "Tags", "max_level"});
}

const std::string& CsvTalent::name() const
{
    return RowTexts(CsvManager::I().CsvLocalizeTalentDic, id, "CsvTalent").GetContent("name");
}

const std::string& CsvTalent::desc() const
{
    return RowTexts(CsvManager::I().CsvLocalizeTalentDic, id, "CsvTalent").GetContent("desc");
}

// Describes the talent at a level, where 0 means not yet learned and level n uses the nth value.
// With the values 3, 6, 9, level 2 fills sum1 with 6 and value1 with 3, level 0 fills sum1 with 0,
// and level 4 fails.
std::string CsvTalent::Desc(int32_t lv) const
{
    const std::vector<int32_t>& values = Values();
    // The empty list needs its own test: level 0 would pass the range check, and values.front()
    // below would then have no element to read.
    if (values.empty() || lv < 0 || lv > SizeOf(values))
        Fail("talent {} has no value for level {}", id, lv);
    // Level 0 is handled apart because its index would be -1.
    const std::string text = StringFormat::Format(desc(), "sum1", lv == 0 ? 0 : values[lv - 1]);
    // Works on the result of the first replacement, so both placeholders end up filled.
    return StringFormat::Format(text, "value1", values.front());
}

const std::vector<int32_t>& CsvTalent::Costs() const
{
    return m_costs.Get([this] { return CsvCells::ParseInts(cost); });
}

const std::vector<int32_t>& CsvTalent::Values() const
{
    return m_values.Get([this] { return CsvCells::ParseInts(value); });
}

const std::vector<int32_t>& CsvTalent::Tags() const
{
    // Here tags is a text cell that needs parsing, through the same kind of cache as the costs and
    // values.
    return m_tags.Get([this] { return CsvCells::ParseInts(tags); });
}

void CsvExp::Bind(CsvColumns& columns)
{
    columns.Add("lv", lv);
    columns.Add("exp", exp);
}

void CsvExperiment::Bind(CsvColumns& columns)
{
    columns.Add("id", id);
    columns.Add("target", target);
    columns.Add("tags", tags);
    columns.Add("value1", value1);
    columns.Add("value2", value2);
    columns.Add("value3", value3);
    columns.ReadOnly({"name", "desc", "experiment", "GetTargetTypes"});
}

const std::string& CsvExperiment::name() const
{
    return RowTexts(CsvManager::I().CsvLocalizeExperimentDic, id, "CsvExperiment").GetContent("name");
}

const std::string& CsvExperiment::desc() const
{
    return RowTexts(CsvManager::I().CsvLocalizeExperimentDic, id, "CsvExperiment").GetContent("desc");
}

const std::vector<ExperimentTargetType>& CsvExperiment::GetTargetTypes() const
{
    // The conversion to the enum happens inside the cached step, so callers get a finished list
    // and the integers are not kept. The order and any duplicates of the cell's parsed numbers are
    // preserved.
    return m_targetTypes.Get([this] {
        std::vector<ExperimentTargetType> types;
        for (int32_t type : CsvCells::ParseInts(target))
            types.push_back(static_cast<ExperimentTargetType>(type));
        return types;
    });
}

} // namespace Velmora

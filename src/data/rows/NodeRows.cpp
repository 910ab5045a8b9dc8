/*
 * Ties the columns of the organ node tables to the members of their rows, and turns cells that
 * hold more than a plain value into something the rest of the program can use. Bind pairs a column
 * name with the member that receives it; Init then works from those members, so it has to run
 * after they are filled. Localized names and descriptions are not stored in the rows: their
 * getters go to the tables of CsvManager, which must be loaded before a getter is called.
 */
#include "data/rows/NodeRows.h"

#include "data/CsvManager.h"
#include "data/csv/CsvCells.h"
#include "data/csv/CsvColumns.h"
#include "data/text/LocalizeRows.h"

namespace Velmora {

// The range columns are bound as text, because a cell such as 120~180 is not one number; Init
// parses them. The strings are the column names of the csv, so renaming a member must leave its
// string alone.
void CsvSkillNode::Bind(CsvColumns& columns)
{
    columns.Add("id", id);
    columns.Add("init_node", init_node);
    columns.Add("quality", quality);
    columns.Add("basic_id", basic_id);
    columns.Add("desc", desc);
    columns.Add("script_name", script_name);
    columns.Add("node_big_type", node_big_type);
    columns.Add("node_type", node_type);
    columns.Add("back_interface", back_interface);
    columns.Add("entry", entry);
    columns.Add("icon", icon);
    columns.Add("node_animation", node_animation);
    columns.Add("ani_folder", ani_folder);
    columns.Add("atk_speed", atk_speed);
    columns.Add("damage_efficiency", damage_efficiency);
    columns.Add("event_id", event_id);
    columns.Add("range", range);
    columns.Add("crit_probability", crit_probability);
    columns.Add("max_charge_times", max_charge_times);
    columns.Add("adjuster_brain_capacity", adjuster_brain_capacity);
    columns.Add("emitter_id", emitter_id);
    columns.Add("buff_id", buff_id);
    columns.Add("areaeffect_id", areaeffect_id);
    columns.Add("aura_id", aura_id);
    columns.Add("summon_id", summon_id);
    columns.Add("attacklogic", attacklogic);
    columns.Add("melee_effect_id", melee_effect_id);
    columns.Add("buff_type", buff_type);
    columns.Add("duration", duration);
    columns.Add("damage", damage);
    columns.Add("bullet_speed", bullet_speed);
    columns.Add("penetrate_count", penetrate_count);
    columns.Add("chain_count", chain_count);
    columns.Add("bullet_count", bullet_count);
    columns.Add("max_projectile_count", max_projectile_count);
    columns.Add("summon_count", summon_count);
    columns.Add("max_summon_count", max_summon_count);
    columns.Add("fan_angle", fan_angle);
    columns.Add("max_layer", max_layer);
    columns.Add("recover_power", recover_power);
    columns.Add("supplies_actor_id", supplies_actor_id);
    columns.Add("supplies_type", supplies_type);
    columns.Add("max_link_range", max_link_range);
    columns.Add("beam_id", beam_id);
    columns.Add("link_type", link_type);
    columns.Add("ray_effect_range", ray_effect_range);
    columns.Add("ray_effect_count", ray_effect_count);
    columns.Add("decay_rate", decay_rate);
    columns.Add("connect_node", connect_node);
    columns.Add("connect_type_min", connect_type_min);
    columns.Add("connect_type_max", connect_type_max);
    columns.Add("fixed_connect_type", fixed_connect_type);
    // Both are getters that fetch a localized text, so there is no member to bind. Desc and the
    // column desc bound above are different things that differ only in case.
    columns.ReadOnly({"name", "Desc"});
    // Init builds props out of the range columns, so it has no cell of its own.
    columns.Unsupported("props", "vector<RangeInt>");
}

void CsvSkillNode::Init()
{
    // Type 3 becomes 1 << 3 = 8, so that several types can be combined in one mask. The & 31 keeps
    // the shift inside the 32 bits, since a longer shift would be undefined; type 32 therefore
    // wraps round to the flag of type 0.
    NodeType = static_cast<int32_t>(1u << (node_type & 31));

    // This is the order in which the properties are shown. Those made without AddRangeInt are not shown.
    range_connect_node = RangeInt("connect_node", connect_node, '~');
    // The key is the column name, and it is also the id under which SkillNodeProperty.csv
    // describes the number, so the two have to stay equal. Each call appends to props, which is
    // not cleared here: Init is meant to run once per row.
    range_atk_speed = AddRangeInt("atk_speed", atk_speed, '~');
    range_duration = AddRangeInt("duration", duration, '~');
    range_range = AddRangeInt("range", range, '~');
    range_damage_efficiency = AddRangeInt("damage_efficiency", damage_efficiency, '~');
    range_damage = AddRangeInt("damage", damage, '~');
    range_bullet_speed = AddRangeInt("bullet_speed", bullet_speed, '~');
    range_summon_count = AddRangeInt("summon_count", summon_count, '~');
    range_fan_angle = RangeInt("fan_angle", fan_angle, '~');
    range_max_layer = AddRangeInt("max_layer", max_layer, '~');
    range_crit_probability = AddRangeInt("crit_probability", crit_probability, '~');
    range_penetrate_count = AddRangeInt("penetrate_count", penetrate_count, '~');
    range_chain_count = AddRangeInt("chain_count", chain_count, '~');
    range_bullet_count = AddRangeInt("bullet_count", bullet_count, '~');
    range_max_charge_times = AddRangeInt("max_charge_times", max_charge_times, '~');
    range_recover_power = AddRangeInt("recover_power", recover_power, '~');
    range_max_link_range = RangeInt("max_link_range", max_link_range, '~');
    range_max_summon_count = AddRangeInt("max_summon_count", max_summon_count, '~');
    range_ray_effect_range = RangeInt("ray_effect_range", ray_effect_range, '~');
    range_ray_effect_count = AddRangeInt("ray_effect_count", ray_effect_count, '~');
    range_decay_rate = AddRangeInt("decay_rate", decay_rate, '~');
    range_max_projectile_count = AddRangeInt("max_projectile_count", max_projectile_count, '~');
    range_adjuster_brain_capacity = AddRangeInt("adjuster_brain_capacity", adjuster_brain_capacity, '~');
    // Ranges from any have no range_ member and reach the outside only through props. They are
    // added last, so they are shown after the ranges of the fixed columns, and they pass the same
    // test on max.
    for (const auto& [key, extra] : any.RangeDataDic) {
        if (extra.max > 0)
            props.push_back(extra);
    }
}

// The parsed range is returned whether or not it was listed, so the range_ member is set even for
// a max of 0. A max of 180 puts a copy in props; a max of 0 leaves props as it is. The listed and
// the returned range are separate copies, so changing one later does not change the other.
RangeInt CsvSkillNode::AddRangeInt(const std::string& key, std::string_view value, char split)
{
    RangeInt parsed(key, value, split);
    if (parsed.max > 0)
        props.push_back(parsed);
    return parsed;
}

// Searches by basic_id, not by id, which is what makes the rarities share one row. Unlike name and
// Desc, it hands the caller a pointer to check.
const CsvLocalizeContent* CsvSkillNode::GetLocalizeContent() const
{
    return CsvManager::I().GetCsvSkillNodeInfo(basic_id);
}

const std::string& CsvSkillNode::name() const
{
    return RowTexts(CsvManager::I().CsvLocalizeSkillNodeInfoDic, basic_id, "CsvSkillNode").GetContent("name");
}

// Reads the desc of the localized row, not the member desc that was bound from SkillNode.csv.
const std::string& CsvSkillNode::Desc() const
{
    return RowTexts(CsvManager::I().CsvLocalizeSkillNodeInfoDic, basic_id, "CsvSkillNode").GetContent("desc");
}

const std::string& CsvSkillNode::GetNodeTypeName(int32_t type)
{
    const CsvLocalizeContent* texts = CsvManager::I().GetLocalizeCsvSkillNodeType(type);
    if (!texts) {
        Log::Info("-------{}", type);
        // Fail throws, so the null pointer does not reach the return below.
        Fail("Localize/SKillNodeTypeInfo.csv has no row {}", type);
    }
    return texts->GetContent("name");
}

void CsvSkillNodeBasic::Bind(CsvColumns& columns)
{
    columns.Add("id", id);
    columns.Add("icon", icon);
    columns.Add("node_big_type", node_big_type);
    columns.Add("node_type", node_type);
    columns.Add("back_interface", back_interface);
}

void CsvSkillNodeEffect::Bind(CsvColumns& columns)
{
    columns.Add("id", id);
    columns.Add("prefabs_name", prefabs_name);
    columns.Add("player_part_name", player_part_name);
    columns.Add("layer_front", layer_front);
    columns.Add("layer_back", layer_back);
    columns.Add("layer_left", layer_left);
    columns.Add("offset", offset);
    columns.Add("icon", icon);
    columns.Add("trigger_sound", trigger_sound);
    columns.Add("spicial_sound", spicial_sound);
    // OffSet is the parsed form of the text column offset, and Init fills it.
    columns.Unsupported("OffSet", "Vector2");
}

// Turns the two integers of the cell into world units: 5000 and -2500 become 0.5 and -0.25. An
// empty list leaves OffSet at zero, a single number throws, and numbers after the second are
// ignored.
void CsvSkillNodeEffect::Init()
{
    const std::vector<int32_t> parts = CsvCells::ParseInts(offset);
    if (parts.size() == 1)
        Fail("the offset \"{}\" is not a pair", offset);
    // A list of one number has already thrown, so a list that is not empty has a parts[1] to read.
    if (!parts.empty())
        OffSet = {static_cast<float>(parts[0]) / offset_scale, static_cast<float>(parts[1]) / offset_scale};
}

void CsvSkillNodeProperty::Bind(CsvColumns& columns)
{
    columns.Add("id", id);
    columns.Add("layer", layer);
    columns.Add("icon", icon);
    columns.Add("percent", percent);
    columns.Add("precision", precision);
    columns.Add("frproperty_unit", frproperty_unit);
    columns.Add("show_scale", show_scale);
    columns.Add("show_zero", show_zero);
    columns.ReadOnly({"name", "Suffix"});
}

// The key is the text id, a column name such as damage, and not a number as in the organ rows.
const std::string& CsvSkillNodeProperty::name() const
{
    return RowTexts(CsvManager::I().CsvLocalizeSkillNodePropertyDic, id, "CsvSkillNodeProperty").GetContent("name");
}

const std::string& CsvSkillNodeProperty::Suffix() const
{
    return RowTexts(CsvManager::I().CsvLocalizeSkillNodePropertyDic, id, "CsvSkillNodeProperty").GetContent("suffix");
}

void CsvSkillOrganEffectInventory::Bind(CsvColumns& columns)
{
    columns.Add("id", id);
}

void CsvSkillOrganInfo::Bind(CsvColumns& columns)
{
    columns.Add("id", id);
    columns.Add("info_item_icon", info_item_icon);
    columns.Add("info_item_text_color", info_item_text_color);
    columns.Add("info_item_bg", info_item_bg);
    columns.Add("icon", icon);
    columns.ReadOnly({"Name", "Color"});
}

// The id is an organ type, so the name comes from the texts of the node types and not from those
// of single organs.
const std::string& CsvSkillOrganInfo::Name() const
{
    return RowTexts(CsvManager::I().CsvLocalizeSkillNodeTypeDic, id, "CsvSkillOrganInfo").GetContent("name");
}

// The text is parsed through the cache m_color when the colour is asked for, not while loading.
// Inside the class the plain name Color means this method, which is why the header writes
// Base::Color; in front of :: the compiler looks only for types and namespaces, so Color::Parse
// still finds the type.
Color CsvSkillOrganInfo::Color() const
{
    return m_color.Get([this] { return Color::Parse(info_item_text_color).value_or(Color::White); });
}

void CsvInitSkillNodePlan::Bind(CsvColumns& columns)
{
    columns.Add("id", id);
    columns.Add("link_nodes", link_nodes);
}

// GetLinkNodes is a data member in spite of its name. It is filled here once, so readers use it
// without a call.
void CsvInitSkillNodePlan::Init()
{
    GetLinkNodes = CsvCells::ParseInts(link_nodes);
}

// back is bound straight to a vector of integers, so this row needs no Init to split the cell.
void CsvBackInterface::Bind(CsvColumns& columns)
{
    columns.Add("id", id);
    columns.Add("name", name);
    columns.Add("back", back);
}

} // namespace Velmora

/*
 * Stores the values a node has rolled and scales them when they are read. SetSkillNodeProperty
 * keeps the list ordered by layer with one entry for each table row. The stored number stays the
 * rolled one, so linking the node to another parent changes what GetValueProperty and ListProperty
 * return without touching the list.
 */
#include "nodegraph/SkillNodeProperty.h"

#include "data/CsvManager.h"
#include "data/rows/NodeRows.h"
#include "nodegraph/NodeReports.h"
#include "nodegraph/SkillNodeEx.h"
#include "progress/Player.h"

namespace Velmora {

SkillNodeProperty::SkillNodeProperty(const CsvSkillNodeProperty& row, float rolled,
                                     const Velmora::CsvSkillNode* nodeRow)
    : csv(&row), CsvSkillNode(nodeRow), value(rolled)
{
}

SkillNodeProperty::SkillNodeProperty(const std::string& id, float rolled, const Velmora::CsvSkillNode* nodeRow)
{
    if (const CsvSkillNodeProperty* row = CsvManager::I().GetCsvSkillNodeProperty(id))
        *this = {*row, rolled, nodeRow};
    else
        Log::Info("null CsvSkillNodeProperty with id = {}", id);
}

void SkillNodeEx::SetSkillNodeProperty(SkillNode* node, const std::string& key, float value, bool fromAnyDic)
{
    const CsvSkillNodeProperty* row = CsvManager::I().GetCsvSkillNodeProperty(key);
    // A zero that the row does not show stops here, so it neither adds an entry nor changes one.
    if (!node || !row || (value == 0 && !row->show_zero))
        return;

    std::vector<SkillNodeProperty>& list = node->listProperty_internal;
    // Stops at the row's own entry or at the first higher layer. With layers 1, 2, 2, 4 a new row
    // of layer 2 goes in before the 4, so equal layers keep their order of arrival.
    const auto place = std::ranges::find_if(
        list, [&](const SkillNodeProperty& each) { return each.csv == row || each.csv->layer > row->layer; });
    if (place != list.end() && place->csv == row) {
        place->value = value;
        return;
    }
    SkillNodeProperty& property = *list.emplace(place, *row, value, node->CsvSkillNode);
    property.SkillNode = node;
    property.IsAnyProperty = fromAnyDic;
}

float SkillNode::AnyPropertyValue(float rolled) const
{
    const bool isBoon = connectWithBrain && NodeType == EnumNodeType::Buff;
    if (!parentNode || (isBoon && !Player::GetPlayer())) {
        NodeReports::ReportUneffectSkill(*this, false);
        return rolled;
    }
    // With a rolled 10, a parent scale of 1.5 and a BuffEffectAddScale of 0.2, a buff linked to a
    // brain gives 18 and any other node 15.
    const float scaled = rolled * parentNode->DamageEffectcale();
    return isBoon ? scaled * (1 + Player::I().BuffEffectAddScale) : scaled;
}

float SkillNode::GetValueProperty(const std::string& key) const
{
    for (const SkillNodeProperty& property : listProperty_internal)
        if (property.csv->id == key)
            return property.IsAnyProperty ? AnyPropertyValue(property.value) : property.value;
    return MissingValue;
}

std::vector<SkillNodeProperty> SkillNode::ListProperty() const
{
    // Scales a copy, as writing back would multiply the values again at the next call. Without a
    // parent the rolled values stay and, unlike in GetValueProperty, nothing is reported.
    std::vector<SkillNodeProperty> list = listProperty_internal;
    for (SkillNodeProperty& property : list)
        if (property.IsAnyProperty && parentNode)
            property.value = AnyPropertyValue(property.value);
    return list;
}

} // namespace Velmora

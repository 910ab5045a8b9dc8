/*
 * Fills one property line: a name, a number in the row's unit, a suffix and, where there is one, a
 * decay text. Both SetInfo overloads first hide the marks that an earlier use may have left, then
 * scale the raw value and test it for infinity before ValueText formats it. The overload for a
 * node also runs the value through ParameterCal and shortens large numbers, while the one for a
 * range formats its scaled ends without modifiers.
 */
#include "ui/info/ItemSkillnodeProperty.h"

#include "data/CsvManager.h"
#include "data/rows/NodeRows.h"
#include "nodegraph/SkillNodeEx.h"
#include "nodegraph/effects/SummonEffectNode.h"
#include "progress/Player.h"
#include "skills/damage/ParameterCal.h"
#include "ui/Widgets.h"
#include "ui/info/NumberText.h"

namespace Velmora {

namespace {

// The tables' way of saying "no limit".
constexpr float Unlimited = 999;

// A positive scale multiplies, a negative one divides by its magnitude and 0 leaves the value
// alone: with -10, 50 becomes 5.
float Scaled(const CsvSkillNodeProperty& row, float v)
{
    if (row.show_scale > 0)
        return v * static_cast<float>(row.show_scale);
    return row.show_scale < 0 ? v / static_cast<float>(-row.show_scale) : v;
}

// The percent flag counts only while the row has no unit of its own.
bool IsPercentage(const CsvSkillNodeProperty& row)
{
    return row.frproperty_unit == EnumPropertyUnit::undefine && row.percent;
}

bool IsPlainNumber(const CsvSkillNodeProperty& row)
{
    return row.frproperty_unit == EnumPropertyUnit::undefine && !row.percent;
}

// A plain number is infinite at exactly 999 and an interval at 0; no other kind ever is.
bool IsInfinite(const CsvSkillNodeProperty& row, float v)
{
    return IsPlainNumber(row) ? v == Unlimited : row.frproperty_unit == EnumPropertyUnit::Interval && v == 0;
}

// Without its suffix.
std::string ValueText(const CsvSkillNodeProperty& row, float v)
{
    const auto floored = [&](float shown) {
        return NumberText::Short(ItemSkillnodeProperty::Floor(shown, row.precision));
    };
    switch (row.frproperty_unit) {
    // Percentages are rounded but plain numbers are floored: with precision 0, 0.256 prints as 26
    // and a plain 25.6 as 25.
    case EnumPropertyUnit::undefine: return row.percent ? NumberText::Fixed(v * 100, row.precision) : floored(v);
    case EnumPropertyUnit::frequency: return floored(v / 1000);
    case EnumPropertyUnit::time: return floored(v);
    // The interval is inverted into a rate, so 250 gives 1000 / 250 = 4. Zero has to be caught
    // before the division.
    case EnumPropertyUnit::Interval: return v == 0 ? "∞" : floored(1000 / v);
    }
    return {};
}

std::string ShortenedValueText(const CsvSkillNodeProperty& row, float v)
{
    // The precision applies after the division: 2,500,000 gives 2.5M with one decimal and 2M with
    // none. Exactly 1,000,000 is not shortened.
    if (IsPlainNumber(row) && v > 1e9f)
        return ValueText(row, v / 1e9f) + "B";
    if (IsPlainNumber(row) && v > 1e6f)
        return ValueText(row, v / 1e6f) + "M";
    return ValueText(row, v);
}

// Whose modifiers apply: below a summoning organ, the minion's.
const Actor* OwnerOf(SkillNode* node)
{
    if (const auto* summoner = SkillNodeEx::GetSkllNodeTypeInParents<SummonEffectNode>(node))
        return summoner->SummonActorData.Get();
    return Player::GetPlayer();
}

} // namespace

void ItemSkillnodeProperty::Bind(Fields& fields)
{
    UIContent::Bind(fields);
    fields.Required("Textname", Textname);
    fields.Required("TextValue", TextValue);
    fields.Optional("ObjDecay", ObjDecay);
    fields.Optional("TextDecay", TextDecay);
    fields.Required("InfinitySymbol", InfinitySymbol);
    fields.Required("HintSymbolFront", HintSymbolFront);
    fields.Required("HintSymbolTail", HintSymbolTail);
    fields.Required("BasicValueObj", BasicValueObj);
    fields.Required("UnitText", UnitText);
}

// Negative values go down as well: -1.25 with one decimal becomes -13 / 10 = -1.3. With a
// precision of 0 the loop is skipped and a whole number results.
float ItemSkillnodeProperty::Floor(float v, int precision)
{
    // One step at a time and in single precision, so that 0.7 stays 0.7.
    float scale = 1;
    for (int i = 0; i < precision; ++i) {
        v *= 10;
        scale *= 10;
    }
    return std::floor(v) / scale;
}

void ItemSkillnodeProperty::HideSymbols()
{
    // ObjDecay is bound as optional, hence the null test in the loop.
    for (SceneObject* symbol : {InfinitySymbol.Get(), HintSymbolFront.Get(), HintSymbolTail.Get(), BasicValueObj.Get(),
                                &UnitText->Owner(), ObjDecay.Get()})
        if (symbol)
            symbol->SetActive(false);
}

void ItemSkillnodeProperty::SetInfo(const SkillNodeProperty& property)
{
    const CsvSkillNodeProperty& row = Require(property.csv);
    SkillNode* node = property.SkillNode.Get();
    HideSymbols();
    Textname->SetText(row.name());

    // The row's scale comes before the modifiers, and infinity is judged on the result, so a
    // modifier that moves a plain number off 999 makes it finite.
    const float v = ParameterCal::GetParameterValue(row.id, Scaled(row, property.value), property.CsvSkillNode,
                                                    OwnerOf(node), node);
    const bool infinite = IsInfinite(row, v);
    InfinitySymbol->SetActive(infinite);
    TextValue->SetText(infinite ? "" : ShortenedValueText(row, v));

    const std::string suffix = IsPercentage(row) ? "%" : row.Suffix();
    UnitText->Owner().SetActive(!suffix.empty());
    UnitText->SetText(suffix);

    ShowDecay(ParameterCal::GetSkillNodeAttenuation(node, row.id, Player::GetPlayer()));
    HintSymbolFront->SetActive(row.id == DamageSumId);
    HintSymbolTail->SetActive(row.id == DamageSumId);
}

void ItemSkillnodeProperty::ShowDecay(float attenuation)
{
    // The decay object needs no hiding here, because SetInfo has called HideSymbols before.
    if (attenuation == 0)
        return;
    if (ObjDecay)
        ObjDecay->SetActive(true);
    // A rise gets the localized word in front, a fall keeps its own minus sign: 0.25 puts 25 after
    // the word, -0.25 gives -25.
    if (TextDecay)
        TextDecay->SetText((attenuation > 0 ? Localize("递增") : "") + NumberText::Fixed(attenuation * 100, 0));
}

void ItemSkillnodeProperty::SetInfo(const RangeInt& range, const std::string& key)
{
    HideSymbols();
    const CsvSkillNodeProperty* row = CsvManager::I().GetCsvSkillNodeProperty(key);
    if (!row)
        return Log::Info("{} NodeProperty missing", key);
    Textname->SetText(row->name());

    const float low = Scaled(*row, static_cast<float>(range.min));
    const bool ranged = range.min != range.max;
    // Only the low end is tested. A plain 999 is infinite whatever the high end is, while an
    // interval from 0 to 250 goes on and prints as ∞~4 before its suffix.
    if (IsInfinite(*row, low) && (IsPlainNumber(*row) || !ranged)) {
        InfinitySymbol->SetActive(true);
        return TextValue->SetText("");
    }
    std::string text = ValueText(*row, low);
    // ValueText is empty for a unit outside its switch; no tilde or suffix may follow then.
    if (text.empty())
        return TextValue->SetText("");
    if (ranged)
        text += "~" + ValueText(*row, Scaled(*row, static_cast<float>(range.max)));
    // UnitText stays hidden in this overload, so the suffix joins the value itself. A plain number
    // gets none.
    if (!IsPlainNumber(*row))
        text += IsPercentage(*row) ? "%" : row->Suffix();
    TextValue->SetText(std::move(text));
}

} // namespace Velmora

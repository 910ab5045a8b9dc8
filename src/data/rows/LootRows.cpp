/*
 * Binds the reward, potion and shop tables and turns their compact cells into usable values. A
 * potion's five modifier slots become PotionModifierInfo objects, whose constructor scales the
 * value by the matching PotionModifier row and parses the tag expression. ModifierInfos collects
 * them, and DescString puts their values into the localized text, so a bad slot fails when either
 * is first asked for, not when the row is bound. The time rewards are searched by minute, and the
 * shop offers compute price and bonus from the number bought.
 */
#include "data/rows/LootRows.h"

#include "data/CsvManager.h"
#include "data/csv/CsvCells.h"
#include "data/csv/CsvColumns.h"
#include "data/text/Localize.h"
#include "data/text/LocalizeRows.h"
#include "data/text/StringFormat.h"

namespace Velmora {

namespace {

// In UTF-8 the bytes after the first of a character have the form 10xxxxxx. A full-width opening
// bracket is EF BC 88: EF counts as a start, BC and 88 do not. The mask also drops the sign bits
// that a signed char gains when widened.
bool StartsCharacter(char byte)
{
    return (byte & 0xC0) != 0x80;
}

// The tags of a group such as (4|5). Any one character serves as a bracket, the full-width ones included.
std::vector<int32_t> ParseOrGroup(std::string_view group)
{
    // Two characters are the least that can be a pair of brackets. The check also guarantees that
    // the loops below meet a starting byte before the view runs empty, where front and back would
    // be undefined.
    if (std::ranges::count_if(group, StartsCharacter) < 2)
        Fail("\"{}\" is neither a tag nor a group of tags in brackets", group);
    // The first byte goes unconditionally, then the rest of the same character: one byte for an
    // ASCII bracket, three for a full-width one.
    do
        group.remove_prefix(1);
    while (!StartsCharacter(group.front()));
    // From the end, the continuation bytes come first, so they are removed until the starting byte
    // of the closing bracket is last; that byte goes next.
    while (!StartsCharacter(group.back()))
        group.remove_suffix(1);
    group.remove_suffix(1);
    return CsvCells::ParseInts(group, '|');
}

} // namespace

void CsvLootInfo::Bind(CsvColumns& columns)
{
    columns.Add("tid", tid);
    columns.Add("type", type);
    columns.Add("icon", icon);
    columns.Add("entryid", entryid);
    columns.ReadOnly({"name", "desc", "debugName"});
}

const std::string& CsvLootInfo::name() const
{
    return RowTexts(CsvManager::I().CsvLocalizeLootInfoDic, tid, "CsvLootInfo").GetContent("name");
}

const std::string& CsvLootInfo::desc() const
{
    return RowTexts(CsvManager::I().CsvLocalizeLootInfoDic, tid, "CsvLootInfo").GetContent("desc");
}

const std::string& CsvLootInfo::debugName() const
{
    return RowTexts(CsvManager::I().CsvLocalizeLootInfoDic, tid, "CsvLootInfo")
        .GetContent("name", GameLanguage::Chinese_Simplified);
}

// Fills tags, OrTags or both, depending on which separators occur. The text 3&(4|5)&6 gives tags 3
// and 6 and one group of 4 and 5; (4|5) alone leaves tags without a value; a text with no | leaves
// OrTags without one.
PotionModifierInfo::PotionModifierInfo(int32_t m, int32_t v, std::string_view ts)
{
    const CsvPotionModifier* row = CsvManager::I().GetCsvPotionModifier(m);
    if (!row)
        Fail("PotionModifier.csv has no row {}", m);
    modifier = m;
    value = static_cast<float>(v);
    // A value of 150 with exscale 100 becomes 1.5. The conversion to float comes first, since an
    // integer division would lose the half. An exscale of 0 means no scaling and must not reach
    // the division.
    if (row->exscale != 0)
        value /= static_cast<float>(row->exscale);

    if (ts.find('|') == std::string_view::npos) {
        tags = CsvCells::ParseInts(ts);
        return;
    }
    OrTags.emplace();
    if (ts.find('&') == std::string_view::npos) {
        OrTags->push_back(ParseOrGroup(ts));
        return;
    }
    // Engaged even if no plain tag follows: (4|5)&(6|7) ends with an empty tags list, not a
    // missing one.
    tags.emplace();
    for (std::string_view part : CsvCells::Split(ts, '&')) {
        if (const std::optional<int32_t> tag = CsvCells::TryParseInt(part)) {
            tags->push_back(*tag);
            continue;
        }
        // ParseOrGroup fails on the same condition, but its message holds only the part; this line
        // records the whole expression first.
        if (std::ranges::count_if(part, StartsCharacter) <= 1)
            Log::Info("error type at potion tag {}  {}", ts, part);
        OrTags->push_back(ParseOrGroup(part));
    }
}

void CsvPotion::Bind(CsvColumns& columns)
{
    columns.Add("tid", tid);
    columns.Add("script", script);
    columns.Add("type", type);
    columns.Add("icon", icon);
    columns.Add("stackable", stackable);
    columns.Add("modifier0", modifier0);
    columns.Add("value0", value0);
    columns.Add("tags0", tags0);
    columns.Add("modifier1", modifier1);
    columns.Add("value1", value1);
    columns.Add("tags1", tags1);
    columns.Add("modifier2", modifier2);
    columns.Add("value2", value2);
    columns.Add("tags2", tags2);
    columns.Add("modifier3", modifier3);
    columns.Add("value3", value3);
    columns.Add("tags3", tags3);
    columns.Add("modifier4", modifier4);
    columns.Add("value4", value4);
    columns.Add("tags4", tags4);
    columns.ReadOnly({"name", "desc", "select_tips", "debugName", "ModifierInfos", "DescString"});
}

const std::string& CsvPotion::name() const
{
    return RowTexts(CsvManager::I().CsvLocalizePotionDic, tid, "CsvPotion").GetContent("name");
}

const std::string& CsvPotion::desc() const
{
    return RowTexts(CsvManager::I().CsvLocalizePotionDic, tid, "CsvPotion").GetContent("desc");
}

const std::string& CsvPotion::select_tips() const
{
    return RowTexts(CsvManager::I().CsvLocalizePotionDic, tid, "CsvPotion").GetContent("select_tips");
}

const std::string& CsvPotion::debugName() const
{
    return RowTexts(CsvManager::I().CsvLocalizePotionDic, tid, "CsvPotion")
        .GetContent("name", GameLanguage::Chinese_Simplified);
}

const std::vector<PotionModifierInfo>& CsvPotion::ModifierInfos() const
{
    return m_modifierInfos.Get([this] {
        std::vector<PotionModifierInfo> infos;
        const auto addSlot = [&](int32_t modifier, int32_t value, const std::string& tags) {
            // An empty slot leaves no gap, so positions in the result can differ from slot
            // numbers. With only modifier0 and modifier2 set, the latter is at index 1.
            if (modifier != 0)
                infos.emplace_back(modifier, value, tags);
        };
        addSlot(modifier0, value0, tags0);
        addSlot(modifier1, value1, tags1);
        addSlot(modifier2, value2, tags2);
        addSlot(modifier3, value3, tags3);
        addSlot(modifier4, value4, tags4);
        return infos;
    });
}

const std::string& CsvPotion::DescString() const
{
    // Comparing languages, rather than listening for a change, also notices the one that a login brings.
    if (m_descLanguage != CurrentLanguage()) {
        // On the first call m_descLanguage has no value and differs from any language, so the text
        // is built. The placeholders count filled slots, not columns: with slots 0 and 2 in use,
        // the value of slot 2 goes to v1.
        std::string text = desc();
        int index = 0;
        for (const PotionModifierInfo& info : ModifierInfos())
            text = StringFormat::Format(text, fmt::format("v{}", index++), ToInt(info.value));
        m_descString = std::move(text);
        // Set last, so that a failure while the text is built leaves the languages different and
        // the next call tries again.
        m_descLanguage = CurrentLanguage();
    }
    return m_descString;
}

void CsvPotionModifier::Bind(CsvColumns& columns)
{
    columns.Add("tid", tid);
    columns.Add("name", name);
    columns.Add("percent", percent);
    columns.Add("spicial", spicial);
    columns.Add("exscale", exscale);
}

void CsvTimeRelatedReward::Bind(CsvColumns& columns)
{
    columns.Add("id", id);
    columns.Add("skill", skill);
    columns.Add("bronze", bronze);
    columns.Add("silver", silver);
    columns.Add("gold", gold);
    columns.Add("bronze_probability", bronze_probability);
    columns.Add("bronze_min", bronze_min);
    columns.Add("bronze_max", bronze_max);
    columns.Add("silver_probability", silver_probability);
    columns.Add("silver_min", silver_min);
    columns.Add("silver_max", silver_max);
    columns.Add("gold_probability", gold_probability);
    columns.Add("gold_min", gold_min);
    columns.Add("gold_max", gold_max);
    columns.Add("exp", exp);
    columns.Add("extra_cell", extra_cell);
}

const CsvTimeRelatedReward* CsvTimeRelatedReward::GetAtTime(int32_t min)
{
    const auto& table = CsvManager::I().CsvTimeRelatedRewardDic;
    // No id can be above INT32_MAX, so the search below could never succeed; this value instead
    // asks for the row with exactly that id.
    if (min == INT32_MAX)
        return &table.At(min);
    // With ids 5 and 10, minute 4 gives row 5 and minute 5 already gives row 10. The first match
    // wins, not the nearest, so the rows must stand in ascending order.
    for (const auto& [threshold, row] : table) {
        if (threshold > min)
            return row;
    }
    Log::Error("can not find CsvTimeRelatedReward data for time {}", min);
    // One shared row that lasts as long as the program, so callers get a valid pointer here too.
    static const CsvTimeRelatedReward nothing;
    return &nothing;
}

void CsvBattlePurchase::Bind(CsvColumns& columns)
{
    columns.Add("tid", tid);
    columns.Add("title", title);
    columns.Add("type", type);
    columns.Add("max", max);
    columns.Add("value", value);
    columns.Add("base_cost", base_cost);
    columns.Add("additional_cost", additional_cost);
    columns.ReadOnly({"name", "desc", "PurchaseType", "MaxCount"});
}

// Both saturate: a price or bonus that wrapped round would turn negative and pay the buyer.
int32_t CsvBattlePurchase::CostOnCount(int32_t count) const
{
    // Widening count first makes the product 64-bit, so the sum is exact before it is clamped.
    // Base 100 with 50 more per purchase costs 250 after three.
    return Saturate(int64_t{base_cost} + int64_t{count} * additional_cost);
}

int32_t CsvBattlePurchase::ValueOnCount(int32_t count) const
{
    // The total of all purchases, not the gain of the next: value 5 gives 15 at count 3 and 0 at
    // count 0.
    return SaturatingMul(count, value);
}

const std::string& CsvBattlePurchase::name() const
{
    // The key is type, where the other rows here use their tid.
    return RowTexts(CsvManager::I().CsvLocalizeBattlePurchaseDic, type, "CsvBattlePurchase").GetContent("name");
}

const std::string& CsvBattlePurchase::desc() const
{
    return RowTexts(CsvManager::I().CsvLocalizeBattlePurchaseDic, type, "CsvBattlePurchase").GetContent("desc");
}

std::string CsvBattlePurchase::Desc(int32_t c) const
{
    return FillValues(desc(), c);
}

std::string CsvBattlePurchase::FillValues(std::string_view text, int32_t count) const
{
    // With value 5 and count 3, sum1 becomes 15 and value1 becomes 5. The second pass runs over
    // the result of the first.
    return StringFormat::Format(StringFormat::Format(text, "sum1", ValueOnCount(count)), "value1", value);
}

} // namespace Velmora

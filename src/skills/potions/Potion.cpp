/*
 * Holds what potions share: registration for updates, the move speed bonus on each add, and the
 * modifier sums read from the row. GetPotionModifierValue adds up the raw values of a single
 * potion, whatever the tags, while GetModifiersWithTags filters by tags and multiplies by Count.
 */
#include "skills/potions/Potion.h"

#include "data/CsvManager.h"
#include "data/rows/LootRows.h"
#include "progress/Player.h"
#include "shell/GameDriver.h"
#include "skills/potions/PotionModifierEnum.h"
#include "skills/potions/PotionUtils.h"

namespace Velmora {

namespace {

bool FitsTags(const PotionModifierInfo& info, const std::vector<int32_t>& tags)
{
    const auto present = [&](int32_t tag) { return ListContains(tags, tag); };
    const auto anyPresent = [&](const std::vector<int32_t>& group) { return std::ranges::any_of(group, present); };
    // All of `tags` must be present, but only one of each OrTags group: the groups {1, 2} and {3}
    // fit the tags {2, 3} but not {1, 2}. A missing list sets no condition.
    return (!info.tags || std::ranges::all_of(*info.tags, present)) &&
           (!info.OrTags || std::ranges::all_of(*info.OrTags, anyPresent));
}

} // namespace

Potion::Potion(int32_t id) : Csv(&Require(CsvManager::I().GetCsvPotion(id))) {}

void Potion::EffectOnAdd()
{
    constexpr int32_t Speed = PotionModifierEnum::PlayerMoveSpeedAddScale;
    // Takes the value of one potion, not of the stack, because AddCount calls this again for each
    // further one: a value of 5 adds 0.05 per call.
    Player::I().ExtraSpeedAddScale += GetPotionModifierValue(Speed) / 100 * ExAddPotionValueScale(Speed, {});
}

void Potion::OnAttach()
{
    GameDriver::I().RegUpdate(*this, true);
}

void Potion::OnDetach()
{
    GameDriver::I().RegUpdate(*this, false);
}

void Potion::AddCount()
{
    ++Count;
    EffectOnAdd();
}

float Potion::GetPotionModifierValue(int32_t modifier) const
{
    float sum = 0;
    for (const PotionModifierInfo& info : Csv->ModifierInfos())
        if (info.modifier == modifier)
            sum += info.value;
    return sum;
}

PotionModifierMap Potion::GetModifiersWithTags(const std::vector<int32_t>& tags) const
{
    const std::vector<int32_t> admitted = PotionUtils::GetModifiersFromTag(tags);
    PotionModifierMap values;
    for (const PotionModifierInfo& info : Csv->ModifierInfos()) {
        const bool special = Require(CsvManager::I().GetCsvPotionModifier(info.modifier)).spicial;
        // A special modifier skips the admitted list but must still fit the tags. A value of 10
        // with a Count of 3 gives 30 before the extra scale.
        if ((special || ListContains(admitted, info.modifier)) && FitsTags(info, tags))
            values.Set(info.modifier,
                       info.value * static_cast<float>(Count) * ExAddPotionValueScale(info.modifier, tags));
    }
    return values;
}

std::string Potion::ToString(std::string_view format) const
{
    const std::string text = fmt::format("id: {0} name: {1} count:{2}", Csv->tid, Csv->debugName(), Count);
    const bool forLog = format == "log" || format == "LOG" || format == "l" || format == "L";
    return forLog ? text : fmt::format("{} hashcode:{}", text, Serial());
}

} // namespace Velmora

/*
 * Adds up the modifiers that the player's potions give one skill, and translates between modifiers
 * and talents. PotionModifiers is the way in: on a cache miss SumUp merges the maps of the
 * potions, applies the skill's own entries, removes sums that must not count and then, if asked,
 * runs the carry-over rules. Two of those rules call PotionModifiers again with changed tags and
 * with the rules turned off, which ends the recursion. Sums are held in hundredths, so 25 means a
 * quarter.
 */
#include "skills/potions/PotionUtils.h"

#include "data/CsvManager.h"
#include "data/rows/SkillRows.h"
#include "framework/collections/FC.h"
#include "progress/Player.h"
#include "shell/EventHub.h"
#include "skills/potions/PotionAndSkillEx.h"
#include "skills/potions/PotionModifierEnum.h"

namespace Velmora {

namespace {

namespace Modifier = PotionModifierEnum;
using Tags = std::vector<int32_t>;

// Each name stands once in either column, so a lookup in either direction has at most one answer.
constexpr std::pair<int32_t, TalentType> Counterparts[] = {
    {Modifier::DamageScale, TalentType::PlayerDamage},
    {Modifier::RangeScale, TalentType::AreaRange},
    {Modifier::AtkSpeedScale, TalentType::AttackSpeed},
    {Modifier::CDScale, TalentType::Cooldown},
    {Modifier::ExButtle, TalentType::ExtraProjectileNum},
    {Modifier::Abnormalprobability, TalentType::AbnomalProbability},
    {Modifier::SummonDamgeScale, TalentType::SummonDamage},
    {Modifier::CirtProbality, TalentType::CriticalProbability},
    {Modifier::CritDamageScale, TalentType::CriticalDamage},
    {Modifier::Enlighten, TalentType::SkillInitialLevel},
};

void CarryOver(const PotionModifierMap& from, int32_t source, PotionModifierMap& to, int32_t target)
{
    // An absent source leaves the target untouched. The value is passed on as a copy, so both maps
    // may be the same one, as in SkillEffectModifiers.
    if (const float* value = from.Find(source))
        PotionUtils::AddPotionDicValue(to, target, *value);
}

// Melee skills take the speed and damage of projectiles.
void ApplySneakAttack(const Tags& tags, PotionModifierMap& sums)
{
    if (!sums.Contains(Modifier::SneakAttack) || !ListContains(tags, PotionTag::Melee))
        return;
    const float factor = sums.At(Modifier::SneakAttack);
    for (const Potion* potion : Player::I().Potions)
        for (const auto& [modifier, value] : potion->GetModifiersWithTags({PotionTag::Projectile}))
            if (modifier == Modifier::AtkSpeedScale || modifier == Modifier::DamageScale)
                sums.Set(modifier, value * factor);
}

// The player's chance of ailments passes to the summons.
void ApplyVoidManipulation(const CsvSkill& skill, Tags tags, PotionModifierMap& sums)
{
    if (sums.GetOr(Modifier::VoidManipulation) == 0)
        return;
    if (ListContains(tags, PotionTag::Player)) {
        sums.Remove(Modifier::Abnormalprobability);
    } else if (ListContains(tags, PotionTag::Summon)) {
        // The tags are this function's own copy, so the swap does not reach the rule that runs
        // next. If the skill has an ailment sum of 5 as a summon and 15 as the player, it ends up
        // with 20.
        std::ranges::replace(tags, PotionTag::Summon, PotionTag::Player);
        const PotionModifierMap asPlayer = PotionUtils::PotionModifiers(skill, tags, false);
        CarryOver(asPlayer, Modifier::Abnormalprobability, sums, Modifier::Abnormalprobability);
    }
}

// The summons' bonuses count for the player too.
void ApplyCoordinate(const CsvSkill& skill, Tags tags, PotionModifierMap& sums)
{
    if (sums.GetOr(Modifier::Coordinate) == 0 || !RemoveFirst(tags, PotionTag::Player))
        return;
    tags.insert(tags.end(), {PotionTag::Summon, PotionTag::Melee, PotionTag::Attack});
    const PotionModifierMap asSummon = PotionUtils::PotionModifiers(skill, tags, false);
    // The carried sums are added to what is there: a summon damage of 30 turns a damage of 20 into
    // 50.
    CarryOver(asSummon, Modifier::SummonDamgeScale, sums, Modifier::DamageScale);
    CarryOver(asSummon, Modifier::SummonDamageEffeienceScale, sums, Modifier::DamageEffeiencesScale);
    CarryOver(asSummon, Modifier::SummonAtkSpeedScale, sums, Modifier::AtkSpeedScale);
}

PotionModifierMap SumUp(const CsvSkill& skill, const Tags& tags, bool dealPotionEffect)
{
    PotionModifierMap sums;
    for (const Potion* potion : Player::I().Potions)
        sums = FC::AddDic(std::move(sums), potion->GetModifiersWithTags(tags));
    // The order counts. The skill's entries go in before the removals, and the rules come last, so
    // a rule can bring back a sum removed here, such as attack speed.
    PotionUtils::SkillEffectModifiers(skill, sums);
    if (ListContains(tags, PotionTag::Dot))
        sums.Remove(Modifier::Abnormalprobability);
    if (sums.GetOr(Modifier::HeavyHilt) > 0)
        sums.Remove(Modifier::AtkSpeedScale);
    if (dealPotionEffect) {
        ApplySneakAttack(tags, sums);
        ApplyVoidManipulation(skill, tags, sums);
        ApplyCoordinate(skill, tags, sums);
    }
    return sums;
}

} // namespace

std::vector<int32_t> PotionUtils::GetModifiersFromTag(const Tags& tags)
{
    OrderedSet<int32_t> modifiers;
    for (const int32_t tag : tags)
        for (const int32_t modifier : Require(CsvManager::I().GetCsvTag(tag)).Modifiers())
            modifiers.Add(modifier);
    return modifiers.Keys();
}

PotionModifierMap PotionUtils::PotionModifiers(const CsvSkill& skill, const Tags& tg, bool dealPotionEffect)
{
    auto& cache = Player::I().SkillPotionCacheDic;
    // SumUp finishes before Set runs. A rule's nested call for the same row therefore stores its
    // partial sums first, and the full result then takes their place. A hit ignores the flag as
    // well as the tags.
    if (!cache.Contains(&skill))
        cache.Set(&skill, SumUp(skill, tg, dealPotionEffect));
    // Working on a copy keeps later changes to these sums out of the cache.
    PotionModifierMap sums = cache.At(&skill);
    EventHub::I().NotifyOnUsePotionModifiers(&skill, sums);
    return sums;
}

float PotionUtils::GetPotionValueWithKey(const PotionModifierMap& map, int32_t modifierEnum)
{
    return map.GetOr(modifierEnum) / 100;
}

void PotionUtils::AddPotionDicValue(PotionModifierMap& map, int32_t modifierEnum, float v)
{
    map.GetOrAdd(modifierEnum) += v;
}

void PotionUtils::SkillEffectModifiers(const CsvSkill& skill, PotionModifierMap& map)
{
    // The chance is converted, not shared: a critical chance of 20 and an efficiency of 10 become
    // an efficiency of 30 and no critical chance.
    if (PotionAndSkillEx::CheckSpecicalEntryFunc(skill, SpecicalEntryFuncEnum::CritTransToDamageEfficiency)) {
        CarryOver(map, Modifier::CirtProbality, map, Modifier::DamageEffeiencesScale);
        map.Remove(Modifier::CirtProbality);
    }
}

bool PotionUtils::PotionEnumToTalentType(int32_t modifierEnum, TalentType& talentType)
{
    const auto* pair = std::ranges::find(Counterparts, modifierEnum, &std::pair<int32_t, TalentType>::first);
    const bool found = pair != std::end(Counterparts);
    // The output is written even on failure, and this fallback is also a real counterpart, so
    // callers must go by the returned flag.
    talentType = found ? pair->second : TalentType::AbnomalProbability;
    return found;
}

bool PotionUtils::TalentTypeToPotionEnum(TalentType talentType, int32_t& modifierEnum)
{
    const auto* pair = std::ranges::find(Counterparts, talentType, &std::pair<int32_t, TalentType>::second);
    const bool found = pair != std::end(Counterparts);
    // The fallback has no row in the table; only the returned flag tells whether there was a
    // match.
    modifierEnum = found ? pair->first : Modifier::AbnormalDurationScale;
    return found;
}

float PotionUtils::TalentValueToPotionValue(TalentType talentType, float v)
{
    // Potions count projectiles in hundredths too: 2 extra projectiles become 200, which
    // GetPotionValueWithKey turns back into 2.
    return talentType == TalentType::ExtraProjectileNum ? v * 100 : v;
}

} // namespace Velmora

/*
 * Works out a skill row's durations, counts and damage bonuses from its columns, its entries and
 * the player's potions. The sums for the row's own tags come through
 * SkillEx::GetPotionValueWithKey, which prefers the player's cache. Special entries then redirect
 * some of them, for example by turning extra bullets into chains or by lending projectile bonuses
 * to damage over time.
 */
#include "skills/potions/PotionAndSkillEx.h"

#include "data/CsvManager.h"
#include "data/rows/SkillRows.h"
#include "progress/Player.h"
#include "skills/SkillCsvAnyKey.h"
#include "skills/potions/PotionModifierEnum.h"
#include "skills/potions/PotionUtils.h"

namespace Velmora {

namespace {

namespace Modifier = PotionModifierEnum;
using EntryFunc = SpecicalEntryFuncEnum;

// The skill that the Ghost potion prolongs.
constexpr int32_t GhostSkillID = 900601;

int32_t CountEntries(const std::vector<int32_t>& entries, EntryFunc func)
{
    return Saturate(std::ranges::count_if(
        entries, [func](int32_t id) { return Require(CsvManager::I().GetCsvEntry(id)).GetEntryFunc() == func; }));
}

const OrderedMap<int32_t, std::vector<int32_t>>& FamilyOf(const CsvSkill& row)
{
    return Require(CsvManager::I().GetSkillEntrys(row.bigskillname)).Skill_Entrys_Dic;
}

int32_t WholeValue(const CsvSkill& row, int32_t modifier)
{
    return ToInt(SkillEx::GetPotionValueWithKey(row, modifier));
}

// The extra bullets, once for each entry that turns them into something else.
int32_t ConvertedBullets(const CsvSkill& row, EntryFunc func)
{
    // The entries multiply the bullets: 2 such entries and 3 extra bullets give 6.
    const int32_t entries = CountEntries(row.Skill_Entrys(), func);
    return entries > 0 ? entries * WholeValue(row, Modifier::ExButtle) : 0;
}

int32_t Milliseconds(const CsvSkill& row, SkillDurationType type)
{
    if (type == SkillDurationType::normal)
        return row.duration;
    const char* key = type == SkillDurationType::trap     ? SkillCsvAnyKey::TrapDuration
                      : type == SkillDurationType::summon ? SkillCsvAnyKey::SummonDuration
                                                          : SkillCsvAnyKey::KeepTime;
    return row.CheckInt(key) ? row.GetInt(key) : 0;
}

float DamageBonus(const CsvSkill& row, int32_t own, int32_t ofSummons)
{
    float bonus = SkillEx::GetPotionValueWithKey(row, own);
    bonus += SkillEx::GetPotionValueWithKey(row, ofSummons);
    // Only the `own` modifier is borrowed from projectiles; the summon modifier counts for the
    // row's own tags alone.
    return bonus + PotionAndSkillEx::TagGetPotionValueFromTag(row, PotionTag::Dot, PotionTag::Projectile, own,
                                                              EntryFunc::ProjectDamageAddScaleToDotDamage);
}

} // namespace

PotionModifierMap SkillEx::PotionModifiers(const CsvSkill& row, bool containSameBigName)
{
    if (!containSameBigName)
        return PotionUtils::PotionModifiers(row, row.Tags, true);
    PotionModifierMap largest;
    // The first value met is the starting point, not 0, so negative values survive: -20 and then
    // -10 leave -10. The inner call passes false, which keeps the recursion one level deep.
    for (const int32_t id : FamilyOf(row).Keys())
        for (const auto& [modifier, value] : PotionModifiers(Require(CsvManager::I().GetActorSkill(id)), false))
            largest.Set(modifier, std::max(value, largest.GetOr(modifier, value)));
    return largest;
}

float SkillEx::GetPotionValueWithKey(const CsvSkill& row, int32_t modifierEnum)
{
    // The cache is keyed by the row's address, so a copy of a row would miss it. A miss is worked
    // out afresh and not stored here.
    if (const PotionModifierMap* cached = Player::I().SkillPotionCacheDic.Find(&row))
        return PotionUtils::GetPotionValueWithKey(*cached, modifierEnum);
    return PotionUtils::GetPotionValueWithKey(PotionModifiers(row, false), modifierEnum);
}

bool PotionAndSkillEx::CheckSpecicalEntryFunc(const CsvSkill& row, EntryFunc funcEnum)
{
    return CountEntries(row.Skill_Entrys(), funcEnum) > 0;
}

int32_t PotionAndSkillEx::GetSkillPotionTrapCount(const CsvSkill& row)
{
    // Each sum becomes a whole number before the addition, so fractions of the two do not combine.
    return WholeValue(row, Modifier::TrapTeleport) + WholeValue(row, Modifier::MultiTrap);
}

float PotionAndSkillEx::GetSkillPotionDuration(const CsvSkill& row, SkillDurationType type, bool usePotionModifers)
{
    float seconds = static_cast<float>(Milliseconds(row, type)) / 1000;
    if (!usePotionModifers)
        return seconds;
    // The two duration bonuses are added together before they multiply, while Ghost multiplies the
    // result again: 2 seconds with 0.2 and 0.3 become 3, and a Ghost value of 0.5 makes that 4.5.
    seconds *= 1 + SkillEx::GetPotionValueWithKey(row, Modifier::DurationScale) +
               SkillEx::GetPotionValueWithKey(row, Modifier::AbnormalDurationScale);
    if (row.id == GhostSkillID)
        seconds *= 1 + SkillEx::GetPotionValueWithKey(row, Modifier::Ghost);
    return seconds;
}

int32_t PotionAndSkillEx::GetExtraBulletCount(const CsvSkill& row, bool usePotion)
{
    // Either entry takes the extra bullets away here, because GetExtraChainCount or
    // GetMaxProjectCout hands them out in another form.
    const bool converted = CheckSpecicalEntryFunc(row, EntryFunc::ExbulletToChain) ||
                           CheckSpecicalEntryFunc(row, EntryFunc::ExbulletToMaxBullet);
    return usePotion && !converted ? WholeValue(row, Modifier::ExButtle) : 0;
}

int32_t PotionAndSkillEx::GetExtraChainCount(const CsvSkill& row)
{
    // This entry rules out converted bullets as well as the chains from potions.
    if (CheckSpecicalEntryFunc(row, EntryFunc::PenetreAllEnemy))
        return 0;
    return RoundToInt(SkillEx::GetPotionValueWithKey(row, Modifier::ExChainTimes)) +
           ConvertedBullets(row, EntryFunc::ExbulletToChain);
}

int32_t PotionAndSkillEx::GetMaxProjectCout(const CsvSkill& row, bool usePotion)
{
    // A row maximum of 5, one converting entry and 2 extra bullets give 7; without potions it
    // stays 5.
    return row.maxProjectileCount + (usePotion ? ConvertedBullets(row, EntryFunc::ExbulletToMaxBullet) : 0);
}

float PotionAndSkillEx::GetDamageAddScale(const CsvSkill& row)
{
    return DamageBonus(row, Modifier::DamageScale, Modifier::SummonDamgeScale);
}

float PotionAndSkillEx::GetDamageEffeiencesScale(const CsvSkill& row)
{
    return DamageBonus(row, Modifier::DamageEffeiencesScale, Modifier::SummonDamageEffeienceScale);
}

float PotionAndSkillEx::TagGetPotionValueFromTag(const CsvSkill& row, int32_t tag, int32_t byTag, int32_t modifierEnum,
                                                 EntryFunc funcEnum)
{
    if (!ListContains(row.Tags, tag))
        return 0;
    float sum = 0;
    // The same sum is added once for each matching member: 0.1 with 2 members gives 0.2, and
    // several such entries on one member still count once. It is taken for byTag in place of the
    // row's own tags, so the cached sums cannot serve.
    for (const auto& [id, entries] : FamilyOf(row))
        if (CountEntries(entries, funcEnum) > 0)
            sum += PotionUtils::GetPotionValueWithKey(PotionUtils::PotionModifiers(row, {byTag}, true), modifierEnum);
    return sum;
}

} // namespace Velmora

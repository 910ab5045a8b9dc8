/*
 * Works out the number behind a named key of a skill entry, with or without the effect of potions.
 * GetSkillEntryIntValue hands the key to the topics of EntryReader in turn and returns the first
 * answer. Most of the work there is turning the integers of the tables into seconds, fractions or
 * counts and applying the bonuses. Keys that live in free columns end in GetCsvSkillValue, which
 * logs a missing column and gives 0.
 */
#include "data/CsvManager.h"
#include "data/rows/ProjectileRows.h"
#include "data/rows/SkillRows.h"
#include "skills/SkillCsvAnyKey.h"
#include "skills/potions/PotionAndSkillEx.h"
#include "skills/potions/PotionModifierEnum.h"

namespace Velmora {

namespace {

namespace Key = SkillCsvAnyKey;
namespace Modifier = PotionModifierEnum;

// The placeholders that show the free column of their own name as it stands.
constexpr std::string_view PlainKeys[] = {
    Key::AtkSpeedUpScale,
    Key::MoveUpScale,
    Key::AddShd,
    Key::PerLayerDamageAddScale,
    Key::NextDamageAddScale,
    Key::MinHp,
    Key::MaxShd,
    Key::TriggerCount,
    Key::AddScale,
    Key::PerLayerRangeAddScale,
    Key::NextRangeAddScale,
    Key::ExcuteHpScale,
    Key::AddHPTo,
};

float Real(int32_t value)
{
    return static_cast<float>(value);
}

// Reads the numbers of one entry of a skill, by topic. Each topic gives none for a key of another.
struct EntryReader {
    const CsvSkill& row;
    int32_t entry;
    bool withPotions;

    // The stored integer is divided by the scale, so a scale of 1000 turns 1500 into 1.5. A
    // missing column is logged and reads as 0.
    float Column(const std::string& key, float scale = 1) const
    {
        return SkillEx::GetCsvSkillValue(row, key, scale, entry);
    }

    float Bonus(int32_t modifier) const { return withPotions ? SkillEx::GetPotionValueWithKey(row, modifier) : 0; }
    const CsvEmitter& Emitter() const { return Require(CsvManager::I().GetCsvEmitter(row.emitterTid)); }

    // The projectile is reached through the skill's emitter. Both rows are looked up only when a
    // key needs them, so the other keys do not depend on them.
    const CsvProjectile& Projectile() const
    {
        return Require(CsvManager::I().GetCsvProjectile(Emitter().projectile_default));
    }

    float Boosted(float damage) const
    {
        if (!withPotions)
            return damage;
        // The two bonuses multiply instead of adding up: 0.2 and 0.5 turn a damage of 1 into 1.8.
        damage *= 1 + PotionAndSkillEx::GetDamageAddScale(row);
        return damage * (1 + PotionAndSkillEx::GetDamageEffeiencesScale(row));
    }

    std::optional<float> Time(const std::string& key) const
    {
        // The bonus speeds up recovery and is not subtracted: a cooldown of 6000 with a bonus of
        // 0.5 gives 6 / 1.5 = 4 seconds.
        if (key == "cooldown")
            return Real(row.cooldown) / 1000 / (1 + Bonus(Modifier::CDScale));
        if (key == "attackinterval")
            return Real(row.atk_interval) / 1000;
        if (key == Key::DelayTime)
            return Column(key, 1000);
        if (key == Key::KeepTime)
            return PotionAndSkillEx::GetSkillPotionDuration(row, SkillDurationType::keep, withPotions);
        if (key != "durationtime")
            return std::nullopt;
        // The trap column is tested before the summon column, so a row that passes both tests
        // counts as a trap.
        const SkillDurationType type = row.CheckInt(Key::TrapDuration)     ? SkillDurationType::trap
                                       : row.CheckInt(Key::SummonDuration) ? SkillDurationType::summon
                                                                           : SkillDurationType::normal;
        return PotionAndSkillEx::GetSkillPotionDuration(row, type, withPotions);
    }

    std::optional<float> Hit(const std::string& key) const
    {
        if (key == "damage")
            return Boosted(Real(row.damage) / 100);
        // This one is read from the free column as it stands, without scaling and without the
        // potion bonuses that Boosted adds.
        if (key == "projectiledamage2")
            return Column(Key::Damage);
        if (key == "range")
            return Real(row.hit_radius) / 100 * (1 + Bonus(Modifier::RangeScale));
        if (key != Key::PerSecondDamage)
            return std::nullopt;
        const float stated = Column(key, 100);
        // A stated value wins. Otherwise it is derived from the hit: a damage of 50 every 500 ms
        // is 0.5 / 0.5 = 1 per second. The test of the interval prevents a division by zero and
        // leaves the result at 0.
        const bool derived = stated == 0 && row.atk_interval != 0;
        return Boosted(derived ? (Real(row.damage) / 100) / (Real(row.atk_interval) / 1000) : stated);
    }

    std::optional<float> Bullets(const std::string& key) const
    {
        if (key == "projectilecount")
            return Real(Emitter().count + PotionAndSkillEx::GetExtraBulletCount(row, withPotions));
        if (key == "scatterbulletcount")
            return Real(Projectile().scattering_count);
        if (key == "bulletchargetime")
            return Real(Projectile().charge_interval) / 1000;
        if (key == "chaintimes")
            return Real(Projectile().chain_count + (withPotions ? PotionAndSkillEx::GetExtraChainCount(row) : 0));
        if (key == "penetretetimes")
            return Real(Projectile().penetrate_count) + Bonus(Modifier::ExPenetreteTimes);
        if (key == "maxprojectilecount")
            return Real(PotionAndSkillEx::GetMaxProjectCout(row, withPotions));
        return std::nullopt;
    }

    std::optional<float> FreeColumn(const std::string& key) const
    {
        if (ListContains(PlainKeys, key))
            return Column(key);
        if (key == Key::TrapCount)
            return Column(key) + Real(withPotions ? PotionAndSkillEx::GetSkillPotionTrapCount(row) : 0);
        // A column that is missing or 0 falls back to the layer limit of the row itself.
        if (key == Key::MaxAddLayer) {
            const float stated = Column(key);
            return stated != 0 ? stated : Real(row.max_layer);
        }
        if (key != Key::PerLayerSpeedeAddScale)
            return std::nullopt;
        float speed = Column(key);
        // The first value other than 0 wins, movement before attack speed. CheckInt is asked first
        // so that a fallback the row lacks does not set off the logging of a missing column.
        for (const char* fallback : {Key::MoveUpScale, Key::AtkSpeedUpScale})
            if (speed == 0 && row.CheckInt(fallback))
                speed = Column(fallback);
        return speed;
    }
};

} // namespace

float SkillEx::GetSkillEntryIntValue(const CsvSkill& csv, const std::string& key, int32_t entryid,
                                     bool usePotionModifiers)
{
    const EntryReader reader{csv, entryid, usePotionModifiers};
    // An empty optional means that the key belongs to another topic, while a value of 0 is an
    // answer and ends the search.
    for (const auto topic : {&EntryReader::Time, &EntryReader::Hit, &EntryReader::Bullets, &EntryReader::FreeColumn})
        if (const std::optional<float> value = (reader.*topic)(key))
            return *value;
    // Callers get 0 for an unknown key as well, so only the log tells the two cases apart.
    Log::Info("miss key {0}  skillid = {1}   entryid = {2}", key, csv.id, entryid);
    return 0;
}

float SkillEx::GetCsvSkillValue(const CsvSkill& csv, const std::string& key, float scale, int32_t entryid)
{
    if (int32_t value = 0; csv.TryGetInt(key, value))
        return Real(value) / scale;
    // Points the author at the relatives that do have the column.
    if (const CsvSkillsEntry* family = CsvManager::I().GetSkillEntrys(csv.bigskillname))
        for (const int32_t id : family->Skill_Entrys_Dic.Keys())
            if (Require(CsvManager::I().GetActorSkill(id)).CheckInt(key))
                Log::Info("skill {0} 词条 {1} 找不到关键字 {2},尝试匹配技能id {3} ", csv.id, entryid, key, id);
    // The search through the family only logs; no relative's value is ever used in place of the
    // missing one.
    return 0;
}

} // namespace Velmora

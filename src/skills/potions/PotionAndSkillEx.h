#pragma once

#include "shell/GameFwd.h"
#include "skills/SpecicalEntryFuncEnum.h"
#include "skills/potions/Potion.h"

namespace Velmora {

enum class SkillDurationType : int32_t { normal, trap, summon, keep };

namespace SkillEx {

// The sums for the row's own tags; or for its whole family, keeping the largest of each.
PotionModifierMap PotionModifiers(const CsvSkill& row, bool containSameBigName);
// As a fraction.
float GetPotionValueWithKey(const CsvSkill& row, int32_t modifierEnum);

// The number that a placeholder of an entry's text shows. Logs and gives 0 for an unknown key.
float GetSkillEntryIntValue(const CsvSkill& csv, const std::string& key, int32_t entryid, bool usePotionModifiers);
// A free column divided by `scale`; 0 when the row lacks it.
float GetCsvSkillValue(const CsvSkill& csv, const std::string& key, float scale, int32_t entryid);

} // namespace SkillEx

// The numbers of a skill row as the player's potions change them.
namespace PotionAndSkillEx {

bool CheckSpecicalEntryFunc(const CsvSkill& row, SpecicalEntryFuncEnum funcEnum);

int32_t GetSkillPotionTrapCount(const CsvSkill& row);
// In seconds.
float GetSkillPotionDuration(const CsvSkill& row, SkillDurationType type, bool usePotionModifers);
int32_t GetExtraBulletCount(const CsvSkill& row, bool usePotion);
int32_t GetExtraChainCount(const CsvSkill& row);
int32_t GetMaxProjectCout(const CsvSkill& row, bool usePotion);
float GetDamageAddScale(const CsvSkill& row);
float GetDamageEffeiencesScale(const CsvSkill& row);
// What a skill with `tag` borrows from `byTag`: once for each member of its family that has such an entry.
float TagGetPotionValueFromTag(const CsvSkill& row, int32_t tag, int32_t byTag, int32_t modifierEnum,
                               SpecicalEntryFuncEnum funcEnum);

} // namespace PotionAndSkillEx

} // namespace Velmora

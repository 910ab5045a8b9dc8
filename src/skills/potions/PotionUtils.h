#pragma once

#include "shell/GameFwd.h"
#include "skills/TalentType.h"
#include "skills/potions/Potion.h"

namespace Velmora {

// The rows of the tag table that potion rules refer to.
namespace PotionTag {

inline constexpr int32_t Melee = 1;
inline constexpr int32_t Projectile = 2;
inline constexpr int32_t Summon = 3;
inline constexpr int32_t Dot = 10;
inline constexpr int32_t Attack = 11;
inline constexpr int32_t Player = 12;

} // namespace PotionTag

// Sums up what the player's potions give a skill.
namespace PotionUtils {

// The modifiers that any of the tags admits, each once.
std::vector<int32_t> GetModifiersFromTag(const std::vector<int32_t>& tags);

// The sums for a skill with the tags `tg`. They are cached by the row alone, so the first caller's tags decide.
// `dealPotionEffect` adds the rules of the potions that carry sums over from one tag to another.
PotionModifierMap PotionModifiers(const CsvSkill& skill, const std::vector<int32_t>& tg, bool dealPotionEffect);

// As a fraction; 0 when absent.
float GetPotionValueWithKey(const PotionModifierMap& map, int32_t modifierEnum);
void AddPotionDicValue(PotionModifierMap& map, int32_t modifierEnum, float v);
// Applies the skill's own entries to the sums.
void SkillEffectModifiers(const CsvSkill& skill, PotionModifierMap& map);

// Between the modifiers and the permanent upgrades that change the same thing. False when there is no counterpart.
bool PotionEnumToTalentType(int32_t modifierEnum, TalentType& talentType);
bool TalentTypeToPotionEnum(TalentType talentType, int32_t& modifierEnum);
float TalentValueToPotionValue(TalentType talentType, float v);

} // namespace PotionUtils

} // namespace Velmora

/*
 * Gives the text keys of the tables' free columns one shared spelling in code, so that a reader
 * passes a constant instead of a literal. The strings are what must match the tables: they are all
 * in lower case, and several differ from their constant's name in more than case. Renaming a
 * constant leaves the data alone, while changing a string breaks the match with the rows that use
 * it. The constants hold no state and need no set-up.
 */
#pragma once

// The keys under which skills and buffs find values in a row's free columns, spelt as the tables spell them.
namespace Velmora::SkillCsvAnyKey {

// These are pointers to characters, so == between a key and other text compares addresses. Compare
// through a string type instead.
inline constexpr const char* MoveUpScale = "moveupscale";
inline constexpr const char* PerSecondDamage = "perseconddamage";
inline constexpr const char* AtkSpeedUpScale = "atkspeedupscale";
// The key carries no ID, unlike the name.
inline constexpr const char* ProjectileID1 = "projectile1";
inline constexpr const char* Actor = "actor1";
// The name begins with Pre but the key with per, so search the tables for the key.
inline constexpr const char* PreLayerReduce = "perlayerreduce";
inline constexpr const char* Skill = "skill1";
inline constexpr const char* SufferDamageAddScale = "sufferdamageaddscale";
inline constexpr const char* Skill2 = "skill2";
inline constexpr const char* PerLayerRangeAddScale = "perlayerrangeaddscale";
inline constexpr const char* skill3 = "skill3";
inline constexpr const char* Perlayertime = "perlayertime";
inline constexpr const char* HoverTime = "hover";
inline constexpr const char* PerLayerDamageAddScale = "perlayerdamageaddscale";
inline constexpr const char* TimeOverHover = "timeoverhover";
inline constexpr const char* PerLayerSpeedeAddScale = "perlayerspeedeaddscale";
// The key is much shorter than the name and shares only "clear" and "count" with it.
inline constexpr const char* HoverClearHitCountIntervel = "clearcount";
inline constexpr const char* KeepTime = "keeptime";
inline constexpr const char* HoverOverBackBulletID = "hoverbackbulletid";
inline constexpr const char* BeamID = "beamid";
inline constexpr const char* Touchplayerdestory = "touchplayerdestory";
inline constexpr const char* BeamMaxLength = "beammaxlength";
// The unusual spelling is part of the key. Changing it here alone would leave the column's value
// unfound.
inline constexpr const char* PerScecondDamageAddScale = "persceconddamageaddscale";
inline constexpr const char* SummonDuration = "summonduration";
inline constexpr const char* PerScecondSpeedAddScale = "perscecondspeedaddscale";
inline constexpr const char* TrapDuration = "trapduration";
inline constexpr const char* MaxAddLayer = "maxaddlayer";
inline constexpr const char* TrapCount = "trapcount";
inline constexpr const char* EmitterID2 = "emitter1";
inline constexpr const char* RepelDistance = "repeldistance";
inline constexpr const char* Damage = "damage";
inline constexpr const char* PerLayerLoseHP = "perlayerlosehp";
inline constexpr const char* PerlayerDamage = "perlayerdamage";
inline constexpr const char* PerLayerAngleAdd = "perlayerangleadd";
inline constexpr const char* DelayTime = "delaytime";
inline constexpr const char* NextRangeAddScale = "nextrangeaddscale";
inline constexpr const char* NextDamageAddScale = "nextdamageaddscale";
// The key ends at hp, without the To of the name.
inline constexpr const char* AddHPTo = "addhp";
inline constexpr const char* ExcuteHpScale = "excutehpscale";
inline constexpr const char* MinHp = "minhp";
inline constexpr const char* HpToShdRate = "hptoshdrate";
inline constexpr const char* AddScale = "addscale";
inline constexpr const char* AddShd = "addshd";
inline constexpr const char* MaxShd = "maxshd";
inline constexpr const char* TriggerCount = "triggercount";
inline constexpr const char* ExAngleAdd = "exangleadd";
inline constexpr const char* MaxAngleAdd = "maxangleadd";
inline constexpr const char* ExBullet = "exbullet";
inline constexpr const char* MaxEnergy = "maxenergy";
inline constexpr const char* GetEnergy = "getenergy";
inline constexpr const char* ConsumeEnergy = "consumeenergy";
inline constexpr const char* DamageESAddScale = "damageeaddscale";
inline constexpr const char* dodge = "dodge";

} // namespace Velmora::SkillCsvAnyKey

/*
 * Numbers the organ types and gives most of them a bit of their own, so that one integer can stand
 * for several types. A named bit is 1 shifted left by the matching index, which ties the two lists
 * together: changing an index moves its bit too, and the index must still agree with the table's
 * column.
 */
#pragma once

#include <cstdint>

namespace Velmora {

// The organ types, as the column node_type gives them.
namespace SkillNodeIndex {
inline constexpr int32_t Direct = 1;
inline constexpr int32_t InDirect = 2;
inline constexpr int32_t ProjectileTrigger = 3;
inline constexpr int32_t AttackTrigger = 4;
inline constexpr int32_t Charge = 5;
inline constexpr int32_t Mark = 6;
inline constexpr int32_t Aura = 7;
inline constexpr int32_t Adjuster = 8;
inline constexpr int32_t Diffuse = 9;
inline constexpr int32_t Monitoring = 10;
inline constexpr int32_t ProjectileEffect = 16;
inline constexpr int32_t Melee = 17;
inline constexpr int32_t Beam = 18;
inline constexpr int32_t Area = 19;
inline constexpr int32_t Buff = 20;
inline constexpr int32_t Debuff = 21;
inline constexpr int32_t Dot = 22;
inline constexpr int32_t RayLine = 23;
inline constexpr int32_t Summon = 24;
} // namespace SkillNodeIndex

// An organ type as one bit. It also holds the bits that have no name here.
enum class EnumNodeType : int32_t {
    // Index 1 gives the value 2 and index 8 gives 256, so none of these names uses bit 0. An index
    // must stay below 31 for its bit to be a positive int32_t.
    Direct = 1 << SkillNodeIndex::Direct,
    InDirect = 1 << SkillNodeIndex::InDirect,
    AttackTrigger = 1 << SkillNodeIndex::AttackTrigger,
    MarkTrigger = 1 << SkillNodeIndex::Mark,
    Aura = 1 << SkillNodeIndex::Aura,
    Adjuster = 1 << SkillNodeIndex::Adjuster,
    Diffuse = 1 << SkillNodeIndex::Diffuse,
    // Has the same value as Diffuse, so one switch cannot have a case for both.
    DiffuseTrigger = Diffuse,
    Monitoring = 1 << SkillNodeIndex::Monitoring,
    Projectile = 1 << SkillNodeIndex::ProjectileEffect,
    Melee = 1 << SkillNodeIndex::Melee,
    Beam = 1 << SkillNodeIndex::Beam,
    Area = 1 << SkillNodeIndex::Area,
    Buff = 1 << SkillNodeIndex::Buff,
    Debuff = 1 << SkillNodeIndex::Debuff,
    Dot = 1 << SkillNodeIndex::Dot,
    RayLine = 1 << SkillNodeIndex::RayLine,
    Summon = 1 << SkillNodeIndex::Summon,
};

} // namespace Velmora

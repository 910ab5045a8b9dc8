/*
 * Supplies the spellings that table cells may use for each enumeration held in a column. Each
 * NAMES entry defines one specialization of CsvEnumNames, which CsvColumns::Add calls when a row
 * lists a member of that type. The resulting list travels with the column, and CsvColumn::Assign
 * searches it when a cell is not a plain number. The primary template has no body in its header,
 * so a column of an enumeration without an entry here compiles but does not link.
 */
#include "data/csv/CsvColumns.h"
#include "data/rows/ActorRows.h"
#include "data/rows/CharacterRows.h"
#include "data/rows/LevelRows.h"
#include "data/rows/LootRows.h"
#include "data/rows/MetaRows.h"
#include "data/rows/NodeRows.h"
#include "data/rows/ProjectileRows.h"
#include "data/rows/WeightRows.h"

namespace Velmora {

// NAMES(Colour, NAME(Red), NAME(Green)) lets a column of Colour take "Red" and "Green".
#define NAME(member) (CsvEnumName{#member, static_cast<int32_t>(Enum::member)})
// The array is static because the returned span only points at it and is kept in columns after the
// call. The alias Enum is what NAME refers to, so NAME works only inside NAMES, and a name that
// the enumeration lacks stops the build. The reverse goes unnoticed: if a member is left out here,
// a cell with its name throws while loading, though a cell with its number still works.
#define NAMES(Type, ...)                                                                                               \
    template <>                                                                                                        \
    std::span<const CsvEnumName> CsvEnumNames<Type>()                                                                  \
    {                                                                                                                  \
        using Enum = Type;                                                                                             \
        static constexpr CsvEnumName names[] = {__VA_ARGS__};                                                          \
        return names;                                                                                                  \
    }

// The text comes from the enumerator itself, so renaming one also changes what cells must say, and
// unusual spellings such as "Randoom" have to appear in the tables just so. Letter case counts:
// EnumPropertyUnit takes "time" and "Interval", but not "Time". The order within a list does not
// matter, since each value comes from the enumerator. ItemType writes one entry by hand because
// its cells say "NULL", which is a standard macro and cannot be an enumerator's name; the member
// is Null.
NAMES(ActorType, NAME(Default), NAME(Unit), NAME(Item), NAME(MapFunc), NAME(Wall), NAME(Trap), NAME(SkillAttachment))
NAMES(AIType, NAME(Dummy), NAME(HoldAttack), NAME(Chase), NAME(ChaseAttack), NAME(ChaseEscapeAttack),
      NAME(FollowPlayer), NAME(ExplosiveBot), NAME(TroubleMaker), NAME(StinkyBug), NAME(ExplosiveChild))
NAMES(MonsterType, NAME(Default), NAME(Normal), NAME(Elite), NAME(Boss), NAME(EpicBoss))
NAMES(ActorSize, NAME(Small), NAME(Medium), NAME(Big))
NAMES(BeamType, NAME(Linear), NAME(Bezier))
NAMES(EmitterType, NAME(Default), NAME(Projectile), NAME(Beam))
NAMES(EmitterShape, NAME(Point), NAME(Edge), NAME(Ring), NAME(Circle))
NAMES(PositionMode, NAME(Equidistant), NAME(Random))
NAMES(BulletMoveType, NAME(Unknown), NAME(Linear), NAME(Guided), NAME(Spiral), NAME(CircleFollowOwner))
NAMES(BulletHitType_NotUnit, NAME(Unknown), NAME(Destroy), NAME(Reflection), NAME(Scattering), NAME(Reverse),
      NAME(Hover), NAME(Penetrate), NAME(ChangeDirAndScattering))
NAMES(BulletHitType_Unit, NAME(Unknown), NAME(Destroy), NAME(Chain), NAME(Scattering), NAME(ReverseDir),
      NAME(Penetrate), NAME(ChangeDirAndScattering))
NAMES(BulletChargeResult, NAME(None), NAME(ChangeDirAndScattering))
NAMES(AutoAttackDirLogic, NAME(Randoom), NAME(Farthest), NAME(Nearthest), NAME(Most), NAME(HPlowest), NAME(SpecialBuff),
      NAME(RandomEnemy))
NAMES(SkillNodeRarity, NAME(Low), NAME(Medium), NAME(High))
NAMES(SkillBigNodeType, NAME(Trigger), NAME(Effector), NAME(Brain))
NAMES(NodeEvent, NAME(UnDefine), NAME(Hit), NAME(Hurt), NAME(Death), NAME(CauseAbnormal), NAME(EffectDurationEnd),
      NAME(ActorBuffDie), NAME(Crit), NAME(EnemyDeath), NAME(Idle), NAME(Move), NAME(KillEliteOrBoss),
      NAME(DirectKillEnemy), NAME(HitDebuffEnemy), NAME(HitEliteOrBoss), NAME(HitHealEnemy), NAME(PickUpCell))
NAMES(EnumBuffType, NAME(Gain), NAME(Debuff))
NAMES(EnumSuppliesType, NAME(HP), NAME(SHD), NAME(Magnet), NAME(Freeze))
NAMES(EnumBeamLinkType, NAME(Summon), NAME(DamageMove), NAME(Buff), NAME(DeBuff), NAME(BossOrEditorElite),
      NAME(Supplies), NAME(HealthEnemy))
NAMES(EnumPropertyUnit, NAME(undefine), NAME(frequency), NAME(time), NAME(Interval))
NAMES(Difficulty, NAME(Train), NAME(Zero), NAME(One), NAME(Two), NAME(Three), NAME(Four), NAME(Five), NAME(Daily))
NAMES(ItemType, CsvEnumName{"NULL", static_cast<int32_t>(Enum::Null)}, NAME(Skill), NAME(Potion))
NAMES(PotionType, NAME(Unknown), NAME(Blue), NAME(Red))
NAMES(RyuuPart, NAME(Core), NAME(General))
NAMES(EnumCharacterType, NAME(Debuff), NAME(Buff), NAME(General))
NAMES(EndlessLevelType, NAME(Basic), NAME(Normal), NAME(Boss))
NAMES(AchievementReward, NAME(None), NAME(Character), NAME(Organ), NAME(Difficulty), NAME(EndlessDifficulty),
      NAME(ReservePoint), NAME(FunMode), NAME(DailyChallenge))
NAMES(AudioType, NAME(None), NAME(BattleBgm), NAME(StartBgm), NAME(SoundEffect))
NAMES(CsvTutorialContent::Type, NAME(Image), NAME(Ani))

} // namespace Velmora

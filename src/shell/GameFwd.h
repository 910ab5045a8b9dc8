/*
 * Names classes and enums without defining them, so that a header can mention them without
 * including the folders they come from.
 */
#pragma once

#include "shell/Prelude.h"

// Declarations of the game types that cross folder borders, for headers that only pass them along.
namespace Velmora {

// A file that creates one of these classes or calls its members must include the defining header.
class Achievement;
class Actor;
class ActorBuff;
class ActorEffectCtrl;
class ActorMark;
class ActorObj;
class ActorRayEffect;
class ActorRaySkill;
class AreaEffect;
class AreaSkill;
class BattleEffect;
class BeamObj;
class BeamSkill;
class BrainNode;
class BulletObj;
class CsvActor;
class CsvSkill;
class DamageCalcResult;
class EntityState;
class HealCalc;
class HealCalcResult;
class ICharge;
class ICooldown;
class MapActorSkill;
class MapRoomData;
class MeleeEffectNode;
class MeleeSkillEffectCtrlBase;
class OrganObj;
class Player;
class Potion;
class ProjectileDataWrap;
class ProjectileHitActorDataWrap;
class ProjectileNode;
class RayEffectNode;
class Skill;
class SkillHitWrap;
class SkillNode;

// The definition must repeat the same underlying type. Unlike the classes above, these can already
// be held and passed by value.
enum class BeamUpdateType : int32_t;
enum class BrainUnEffectReason : int32_t;
enum class ChestType : int32_t;
enum class GameLanguage : int32_t;

} // namespace Velmora

#pragma once

#include "framework/geometry/Pos.h"
#include "shell/Prelude.h"

// Declarations of the game types that cross folder borders, for headers that only pass them along.
namespace Velmora {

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

enum class BrainUnEffectReason : int32_t;
enum class ChestType : int32_t;
enum class GameLanguage : int32_t;

// Whether a beam is drawn once or follows its ends. Known as `BeamSkill::UpdateType`; it is defined here because a
// nested type cannot be declared ahead of its class.
enum class BeamUpdateType : int32_t { Never, Frame };

// Told the position, in world units, that a walk has reached.
using MoveCallback = std::function<void(Vector2)>;

} // namespace Velmora

/*
 * Registers the pools for the whole game with one manager, each under its own text name. The pool
 * type is the template argument and the name is an ordinary string, so neither is derived from the
 * other. The long include list belongs here because naming a Pool nested in a class needs that
 * class's full definition; the header gets by with a forward declaration of the manager, and its
 * users are spared these includes. A new pool needs its include above and a line below.
 */
#include "shell/startup/GamePools.h"

#include "actors/effects/ActorEffectCtrl.h"
#include "actors/effects/ActorEffectUnit.h"
#include "actors/effects/ActorHpEffectData.h"
#include "actors/effects/HpFlyEffect.h"
#include "actors/view/ActorObj.h"
#include "battlefield/bullets/BulletAniEffectControl.h"
#include "battlefield/bullets/BulletObj.h"
#include "battlefield/bullets/ProjectileDataWrap.h"
#include "battlefield/bullets/ProjectileNodeObj.h"
#include "battlefield/effects/ActorRayEffect.h"
#include "battlefield/effects/AreaEffect.h"
#include "battlefield/effects/AreaUnitEffect.h"
#include "battlefield/effects/BeamObj.h"
#include "battlefield/effects/MeleeFanShapeHit.h"
#include "battlefield/effects/MeleeHitAnimationCtrl.h"
#include "battlefield/effects/MeleeParticleCtrl.h"
#include "data/assets/AssetInfo.h"
#include "framework/geometry/GeometryPool.h"
#include "nodegraph/NodeCount.h"
#include "nodegraph/counting/GameObjCount.h"
#include "shell/ObjPoolManager.h"
#include "shell/timing/WaitForSecondsWithFreeze.h"
#include "skills/SkillHitWrap.h"
#include "skills/buffs/SkillTaskDataWrap.h"
#include "skills/damage/DamageCalcInputDataWrap.h"
#include "skills/damage/DamageCalcResult.h"
#include "skills/timing/SkillTimeTask.h"
#include "ui/audio/SoundEffectPlayer.h"
#include "workshop/SkillNodeIconStateData.h"

namespace Velmora {

void AddGamePools(ObjPoolManager& manager)
{
    manager.AddPool<AssetInfo::Pool>("AssetInfoPool");
    manager.AddPool<HpFlyEffectObjectPool>("HpFlyEffectObjectPool");
    manager.AddPool<ActorEffectCtrlPool>("ActorEffectCtrlPool");
    manager.AddPool<SoundEffectPlayer::Pool>("SoundEffectPlayerPool");
    // The shapes do not share a pool: each has a pool type of its own and so an entry of its own.
    manager.AddPool<Geometry::CirclePool>("CirclePool");
    manager.AddPool<Geometry::RectanglePool>("RectanglePool");
    manager.AddPool<Geometry::RectangleBoundPool>("RectangleBoundPool");
    manager.AddPool<Geometry::SectorPool>("SectorPool");
    manager.AddPool<MeleeFanShapeHitPool>("MeleeFanShapeHitPool");
    manager.AddPool<ActorEfectUnitPool>("ActorEfectUnitPool");
    manager.AddPool<AreaeffectGroupPool>("AreaeffectGroupPool");
    manager.AddPool<AreaUnitEffectGroupPool>("AreaUnitEffectGroupPool");
    // Many entries from here on use a class called Pool nested in the pooled type, so the outer
    // name is what tells them apart. WaitForSecondsWithFreeze shows the pattern: its Pool derives
    // from ObjectPool of the enclosing class.
    manager.AddPool<SkillTimeTask::Pool>("SkillTimeTaskPool");
    manager.AddPool<DamageCalcInputDataWrap::Pool>("DamageCalcInputDataWrapPool");
    manager.AddPool<DamageCalcResult::Pool>("DamageCalcResultPool");
    manager.AddPool<ActorHpEffectData::Pool>("ActorHpEffectDataPool");
    manager.AddPool<BulletObj::Pool>("BulletObjPool");
    // The name has no Pool suffix, unlike its neighbours; some of the later entries do the same.
    // Code that refers to a pool by name has to use the exact string given here.
    manager.AddPool<BulletAniEffectControl::Pool>("BulletAniEffectControl");
    manager.AddPool<SkillHitWrap::Pool>("SkillHitWrapPool");
    manager.AddPool<SkillTaskDataWrap::Pool>("SkillTaskDataWrapPool");
    manager.AddPool<ProjectileDataWrap::Pool>("ProjectileDataWrapPool");
    manager.AddPool<ProjectileNodeObj::Pool>("ProjectileNodeObjPool");
    // Each template argument makes a distinct pool type, so buff, bullet, actor and area counters
    // are registered separately. The beam counter further down is another instance of the same
    // template.
    manager.AddPool<GameObjCount::Pool<BuffWithTimeCount>>("BuffWithTimeCountPool");
    manager.AddPool<GameObjCount::Pool<BulletWithTimeCount>>("BulletWithTimeCountPool");
    manager.AddPool<GameObjCount::Pool<ActorWithTimeCount>>("ActorWithTimeCountPool");
    manager.AddPool<GameObjCount::Pool<AreaWithTimeCount>>("AreaWithTimeCountPool");
    manager.AddPool<GameObjNodeCount::Pool>("GameObjNodeCountPool");
    manager.AddPool<MeleeParticleCtrl::Pool>("MeleeParticleCtrlPool");
    manager.AddPool<MeleeHitAnimationCtrl::Pool>("MeleeHitAnimationCtrlPool");
    manager.AddPool<NodeCount::Pool>("NodeCountPool");
    manager.AddPool<ActorObj::Pool>("ActorObjPool");
    manager.AddPool<BeamObj::Pool>("BeamObj");
    manager.AddPool<GameObjCount::Pool<BeamWithTimeCount>>("BeamWithTimeCount");
    manager.AddPool<ActorRayEffect::Pool>("ActorRayEffect");
    manager.AddPool<SkillNodeIconStateData::Pool>("SkillNodeIconStateData");
    // WaitForSecondsWithFreeze::Take draws from this pool type, and ReleaseSafe gives the wait
    // back to it.
    manager.AddPool<WaitForSecondsWithFreeze::Pool>("WaitForSecondsWithFreeze");
}

} // namespace Velmora

/*
 * Plays a melee hit as a particle arc sized from the node's angle and range. OnGet restarts the
 * clock and the particles, Init then works out the timing and shape, and Advance reports the hit
 * once and ends the effect when its duration is over.
 */
#include "battlefield/effects/MeleeParticleCtrl.h"

#include "battlefield/MapScene.h"
#include "data/CsvManager.h"
#include "data/assets/AssetManager.h"
#include "data/rows/NodeRows.h"
#include "data/rows/ProjectileRows.h"
#include "engine/render/particles/ParticleSystem.h"
#include "nodegraph/effects/MeleeEffectNode.h"
#include "shell/EventHub.h"

namespace Velmora {

PoolItem<MeleeParticleCtrl> MeleeParticleCtrl::Pool::CreateNewOne(const std::string& groupName)
{
    // The component is added to the loaded object here, so the template need not carry it.
    if (SceneObject* object = AssetManager::LoadMeleeEffect(groupName, true, MapScene::NotDestoryTran()))
        return &object->Add<MeleeParticleCtrl>();
    Log::Error("can not find skill partical part {}", groupName);
    return nullptr;
}

void MeleeParticleCtrl::OnCreate()
{
    MeleeSkillEffectCtrlBase::OnCreate();
    // Fails at creation if the object has no particle system, as later code uses it unchecked.
    RangeEffectParticle = Require(Owner().GetInChildren<ParticleSystem>(true));
    EventHub::I().OnGameFreeze += Handler(this, &MeleeParticleCtrl::HoldParticles);
}

void MeleeParticleCtrl::OnGet()
{
    MeleeSkillEffectCtrlBase::OnGet();
    count = 0;
    hasNotifyCalDamage = false;
    RangeEffectParticle->Play();
}

void MeleeParticleCtrl::HoldParticles(bool freeze)
{
    // On unfreezing, just a paused system is played again, so one that has already stopped does
    // not restart.
    if (active && freeze)
        RangeEffectParticle->Pause();
    else if (active && RangeEffectParticle->IsPaused())
        RangeEffectParticle->Play();
}

void MeleeParticleCtrl::Init(MeleeEffectNode& node, Actor* atker, Vector2 hitDir)
{
    MeleeSkillEffectCtrlBase::Init(node, atker, hitDir);
    csv = &Require(CsvManager::I().GetMeleeEffect(node.Row().melee_effect_id));
    // A node without a duration of its own lasts as long as its particle system.
    duration = node.Duration() > 0 ? node.Duration() : RangeEffectParticle->duration;
    // The row gives a percentage: 25 with a duration of 2 seconds puts the hit at 0.5.
    caldamage_interval = duration * static_cast<float>(csv->particle_calDamage_time) / 100;
    RangeEffectParticle->arc = node.Angle;
    // Turns the arc back by half its angle, so that 90 degrees start at -45 and lie evenly about
    // the hit direction.
    RangeEffectParticle->shapeRotation = -node.Angle / 2;
    AdJustParticleShapeWithRadius(node.Range(atker));
}

void MeleeParticleCtrl::AdJustParticleShapeWithRadius(float radius)
{
    const CsvMeleeEffect& row = Require(csv);
    // The row's start values hold for a range of 1, and a smaller range shrinks them. A start
    // radius of 50 growing by 100 gives (50 + 2 * 100) / 100 = 2.5 at range 3.
    const float beyond = radius - 1;
    ParticleSystem& particles = *RangeEffectParticle;
    particles.radius =
        (static_cast<float>(row.particle_start_radius) + beyond * static_cast<float>(row.particle_radius_addspeed)) /
        100;
    particles.startSize = row.GetParticle_startsize() + beyond * row.GetStartPartsize_addspeed();
    particles.startLifetime = row.Getstartlifetime() + beyond * row.Getstartlifetime_addspeed();
}

void MeleeParticleCtrl::Advance(float deltaTime)
{
    count += deltaTime;
    const PoolHandle<MeleeParticleCtrl> self(this);
    if (count >= caldamage_interval && !std::exchange(hasNotifyCalDamage, true))
        NotifySkillCal();
    if (IsStillOut(self) && count >= duration)
        End();
}

void MeleeParticleCtrl::ReturnToPool()
{
    GroupObjectPool<MeleeParticleCtrl>::I().Release(*this);
}

} // namespace Velmora

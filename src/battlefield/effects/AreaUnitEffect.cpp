/*
 * Plays a single unit and reports the end of its death to its area, which either lets it start
 * again or calls End. The link to the area is set after Init and dropped on release; without it a
 * finished death has no consequence here.
 */
#include "battlefield/effects/AreaUnitEffect.h"

#include "battlefield/MapScene.h"
#include "battlefield/effects/AreaEffect.h"
#include "data/assets/AssetManager.h"
#include "engine/animation/Animator.h"
#include "engine/scene/Layers.h"
#include "shell/GameDriver.h"
#include "skills/areas/AreaSkill.h"

namespace Velmora {

PoolItem<AreaUnitEffect> AreaUnitEffectGroupPool::CreateNewOne(const std::string& groupName)
{
    SceneObject* object = AssetManager::LoadAreaEffectUnit(groupName, true, MapScene::NotDestoryTran());
    if (!object)
        Fail("there is no area unit \"{}\"", groupName);
    return object->Get<AreaUnitEffect>();
}

void AreaUnitEffect::Bind(Fields& fields)
{
    fields.Optional("loopIdle", loopIdle);
}

void AreaUnitEffect::OnGet()
{
    // The base sets the animator's speed to 1, so a running freeze can be applied only after it.
    AttackEffect::OnGet();
    Animator->Update(0);
    // Births are timed in real seconds, so one can fall into a pause.
    OnGameFreeze(GameDriver::I().TimeFreeze());
}

void AreaUnitEffect::OnRelease()
{
    AttackEffect::OnRelease();
    // While in use the unit hangs under an object of its area. In the pool it must not depend on
    // that object.
    Owner().SetParent(MapScene::NotDestoryTran(), false);
    AreaEffect.Reset();
    areaSkill.Reset();
    PosIndex = 0;
}

void AreaUnitEffect::Init(AreaSkill* skill)
{
    // May be null, for an area that is only seen; AlphaNode then gives no node.
    areaSkill = skill;
    SetAlphaEffect();
}

const SkillNode* AreaUnitEffect::AlphaNode() const
{
    return areaSkill ? areaSkill->ReleaseNode.Get() : nullptr;
}

void AreaUnitEffect::ChaneSpriteLayer(std::string_view layer)
{
    SetSortingOrder(Layers::Index(layer));
}

void AreaUnitEffect::SetAllowAutoDeath(bool allow)
{
    // The flag and the animator's parameter must agree: the animator has the one, while StopEffect
    // and UnitEnd decide by the other.
    autoDeath = allow;
    Animator->SetBool("todeath", allow);
}

void AreaUnitEffect::PlayDeath()
{
    Animator->Play("death");
}

void AreaUnitEffect::PlayerIdle()
{
    Animator->Play("idle");
}

void AreaUnitEffect::DeathEnter()
{
    // A missing clip or one of length 0 ends the unit at once; one of 0.4 seconds is left to the
    // call of DeathEnd.
    if (const AnimationClip* death = Animator->CurrentClip(); !death || death->Length() == 0)
        DeathEnd();
}

void AreaUnitEffect::DeathEnd()
{
    if (AreaEffect)
        AreaEffect->UnitEnd(*this);
}

void AreaUnitEffect::End()
{
    if (active)
        GroupObjectPool<AreaUnitEffect>::I().Release(*this);
}

} // namespace Velmora

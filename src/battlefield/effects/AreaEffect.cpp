/*
 * Runs an area from its setup to its return to the pool. Init fixes duration, layer and size, lets
 * the units appear and makes the first hit; OnUpdate then moves an attached area, counts the time
 * and hits at every interval. The ending goes through StopEffect, EndEffect and LastEffectEnd, and
 * m_destroy, m_ground_death and active let a repeated step return early. Hits and notifications
 * reach listeners that may end this very use, so the code has to check its state again after them.
 */
#include "battlefield/effects/AreaEffect.h"

#include "battlefield/MapScene.h"
#include "battlefield/effects/AreaUnitEffect.h"
#include "battlefield/effects/AttackTargets.h"
#include "data/assets/AssetManager.h"
#include "data/rows/NodeRows.h"
#include "engine/animation/Animator.h"
#include "nodegraph/effects/BuffEffectNode.h"
#include "shell/EventHub.h"
#include "shell/GameDriver.h"
#include "skills/SkillManager.h"
#include "skills/areas/AreaSkill.h"

namespace Velmora {

namespace {

constexpr float GroundArtRadius = 4;
constexpr float SkillUnitDensity = 0.5f;

} // namespace

PoolItem<AreaEffect> AreaeffectGroupPool::CreateNewOne(const std::string& groupName)
{
    SceneObject* object = AssetManager::LoadAreaEffect(groupName, true, MapScene::NotDestoryTran());
    if (const auto fallback = DefaultLookOf(groupName); !object && fallback)
        object = AssetManager::LoadAreaEffect(*fallback, true, MapScene::NotDestoryTran());
    if (!object)
        Fail("there is no area effect \"{}\"", groupName);
    return object->Get<AreaEffect>();
}

void AreaEffect::Bind(Fields& fields)
{
    using enum AreaEffectSampleMode;
    fields.Optional("Mode", Mode, {{"PoissonDiskSample", PoissonDiskSample}, {"CircleSample", CircleSample}});
    fields.Optional("UnitsEffects", UnitsEffects);
    fields.Optional("Chaos", Chaos);
    fields.Optional("BornTime", BornTime);
    fields.Optional("hasBornAni", hasBornAni);
    fields.Required("UnitEffectTrans", UnitEffectTrans);
    fields.Required("GroundEffectTrans", GroundEffectTrans);
}

void AreaEffect::OnCreate()
{
    AttackEffect::OnCreate();
    GameDriver::I().RegUpdate(*this, true);
    EventHub::I().OnTimeResetAreaSkill += Handler(this, &AreaEffect::OnTimeResetAreaSkill);
}

void AreaEffect::OnGet()
{
    AttackEffect::OnGet();
    // EndEffect switched the animator off in the previous use.
    Animator->SetEnabled(true);
    // SetSize scales the whole object for a rectangle, so the scale is kept here for OnRelease to
    // put back.
    LocalScale = Owner().LocalScale();
    EffectEnd = false;
    layer = 0;
}

void AreaEffect::OnRelease()
{
    AttackEffect::OnRelease();
    Owner().SetLocalScale(LocalScale);
    Owner().SetLocalRotation(0);
    UnitPositions.clear();
    areaSkill.Reset();
    // The radius of 0 makes the next SetSize see a change and fill UnitPositions again, which was
    // cleared above.
    m_radius = m_duration = elapsed = intervalCount = 0;
    m_effect = m_destroy = m_ground_death = false;
    EffectEnd = true;
}

const SkillNode* AreaEffect::AlphaNode() const
{
    return areaSkill ? areaSkill->ReleaseNode.Get() : nullptr;
}

void AreaEffect::Init(AreaSkill& skill)
{
    // The densities and the skill must be set before the shared Init: it generates the positions,
    // chooses the ground layer and makes the first hit from them.
    Thickness_D = Thickness_C = SkillUnitDensity;
    areaSkill = skill;
    interval = skill.Interval;
    Init(skill.DurationTime, skill.GetRange());
    // Comes last because the shared Init paints the sprites white.
    SetAlphaEffect();
}

void AreaEffect::Init(float duration, float radius)
{
    // An area of duration 0 lasts for one idle clip, and with idleLoop off its units leave after
    // their first death instead of starting again.
    idleLoop = duration != 0;
    m_duration = idleLoop ? duration : IdleLength();
    // An area without a skill has no transparency of its own, and must not keep that of its last use.
    SetColor(Color::White);
    AttackEffect::SetSortingLayer(GroundLayerName());
    // The size comes first because StartBorn starts one birth for each position that SetSize
    // generates. StartEffect stays at the end, as its hit may already finish the area.
    SetSize(radius);
    StartBorn();
    if (!hasBornAni)
        Animator->Play("idle");
    StartEffect();
}

// The first clip with "idle" anywhere in its name counts, so "ground_idle" serves too. Without one
// there is no length to give, and it fails.
float AreaEffect::IdleLength() const
{
    for (const Ref<AnimationClip>& clip : Require(Animator->Controller()).Clips())
        if (clip->Name().find("idle") != std::string::npos)
            return clip->Length();
    Fail("the area effect \"{}\" has no idle clip", Owner().name);
}

std::string_view AreaEffect::GroundLayerName() const
{
    if (!areaSkill)
        return "area_ground_aura";
    const SkillNode* node = AlphaNode();
    const bool helps = node && node->Is<BuffEffectNode>() && node->Row().buff_type == EnumBuffType::Gain;
    return helps ? "area_ground_normal_buff" : "area_ground_normal";
}

void AreaEffect::SetSortingLayer(int32_t order)
{
    layer = order;
    SetSortingOrder(order);
}

bool AreaEffect::IsRectangle() const
{
    return areaSkill && areaSkill->AreaShape() == AreaShape::Rectangle;
}

void AreaEffect::SetSize(float radius)
{
    // This runs after every hit, so the random positions are drawn again only when the radius has
    // changed. For the scale, a radius of 6 gives 6 / 4 = 1.5.
    if (radius != std::exchange(m_radius, radius))
        GenerateUnitPositions();
    (IsRectangle() ? Owner() : *GroundEffectTrans).SetLocalScale(radius / GroundArtRadius);
    if (IsRectangle())
        Owner().SetRight(areaSkill->Dir);
}

void AreaEffect::StartEffect()
{
    if (m_destroy)
        return;
    m_effect = true;
    TriggerAreaEffectFunc();
}

void AreaEffect::OnUpdate(float deltaTime)
{
    if (!active)
        return;
    // A removed aura fades out where it is: what it followed may have been handed to someone else by now.
    if (const SceneObject* followed = areaSkill ? areaSkill->FollowTrans.Get() : nullptr; followed && areaSkill->Attach)
        Owner().SetPosition(followed->Position());
    if (!m_effect)
        return;

    elapsed += deltaTime;
    intervalCount += deltaTime;
    // The end is tested before the interval, so an update that passes the duration stops the area
    // without another hit.
    if (m_duration < elapsed)
        return StopEffect();
    if (intervalCount < interval || interval == 0)
        return;
    // Time beyond the interval is dropped: with an interval of 0.25 and updates of 0.1, a hit
    // comes every 0.3 seconds.
    intervalCount = 0;
    TriggerAreaEffectFunc();
    // The hit may have stopped or released the area, and then no unit may be added.
    if (m_effect)
        RefillUnits();
}

void AreaEffect::TriggerAreaEffectFunc()
{
    if (!areaSkill)
        return;
    // Listeners can release this area during the notification, which clears areaSkill. The handle,
    // made beforehand, tells whether this use still goes on, even if the object has been handed
    // out again.
    const PoolHandle<AreaEffect> self(this);
    const Vector2 position = Owner().Position();
    EventHub::I().NotifyAreaEffectHitActors(
        *areaSkill, IsRectangle() ? AttackTargets::InRectangle(position, Owner().Right(), m_width, m_radius)
                                  : AttackTargets::InCircle(position, m_radius));
    if (IsStillOut(self))
        UpdateAreaskill();
}

void AreaEffect::UpdateAreaskill()
{
    // Range and interval are read again after each hit, so a change in the skill takes hold from
    // the next one.
    SetSize(areaSkill->GetRange());
    interval = areaSkill->Interval;
}

void AreaEffect::OnTimeResetAreaSkill(AreaSkill& skill)
{
    // The hub tells every area, and only the one that shows this skill reacts. Its time starts
    // again from 0, so it gets its whole duration once more.
    if (areaSkill != &skill)
        return;
    skill.ResetRange();
    elapsed = intervalCount = 0;
    TriggerAreaEffectFunc();
}

void AreaEffect::StopEffect()
{
    if (EffectEnd || m_destroy)
        return;
    if (areaSkill)
        areaSkill->PreUnEffect = true;
    // Cancels births that are still waiting. It must precede the loop below, or it would cancel
    // the deaths started there as well.
    StopAllRoutines();
    m_effect = false;
    m_destroy = true;
    for (const Ref<AreaUnitEffect>& unit : AreaUnitEffects)
        if (!unit->AllowAutoDeath())
            StartRoutine(KillLater(unit.Get()));

    // A ground without a death of its own has only its base controller's placeholder.
    const AnimatorController& controller = Require(Animator->Controller());
    if (controller.FindClip("base_ground_death"))
        EndEffect();
    else
        Animator->Play("death");
}

void AreaEffect::EndEffect()
{
    if (!active || m_ground_death)
        return;
    // From here on UnitEnd removes each unit that finishes its death, which empties the list that
    // FinishAfterUnits waits for.
    m_ground_death = true;
    m_effect = false;
    Animator->SetEnabled(false);
    StartRoutine(FinishAfterUnits());
}

Routine AreaEffect::FinishAfterUnits()
{
    WaitUntil deserted([this] { return AreaUnitEffects.empty(); });
    co_await deserted;
    // LastEffectEnd releases the area and so clears areaSkill; this copy keeps the skill for its
    // removal afterwards.
    const Ref<AreaSkill> skill = areaSkill;
    LastEffectEnd();
    if (skill)
        SkillManager::I().RemoveAreaSkill(*skill);
}

void AreaEffect::LastEffectEnd()
{
    if (!active)
        return;
    // Listeners remove skills, which stops their areas, and may even clear the battle.
    active = false;
    m_destroy = true;
    // The member list is emptied before the first unit ends, so nothing can change it under the
    // loop. Units still alive when the area is ended early go back to their pool here too.
    for (const Ref<AreaUnitEffect>& unit : std::exchange(AreaUnitEffects, {}))
        unit->End();
    EventHub::I().OnNotifyRemoveAreaObj(*this);
    if (!areaSkill)
        EventHub::I().NotifyOnRemoveAreaEffect(*this);
    // The release clears areaSkill, so it has to follow the notifications that pass this area on.
    GroupObjectPool<AreaEffect>::I().Release(*this);
}

} // namespace Velmora

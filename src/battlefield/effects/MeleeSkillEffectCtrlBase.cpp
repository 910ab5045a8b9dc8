/*
 * Holds what the melee swings share: facing, per-frame updates, the search for targets and the way
 * back to the pool. Derived kinds choose the moment by calling NotifySkillCal, which sends the
 * found actors to the EventHub, and finish through End.
 */
#include "battlefield/effects/MeleeSkillEffectCtrlBase.h"

#include "actors/Actor.h"
#include "battlefield/effects/AttackTargets.h"
#include "nodegraph/SkillNodeEntry.h"
#include "nodegraph/effects/MeleeEffectNode.h"
#include "shell/EventHub.h"
#include "shell/GameDriver.h"

namespace Velmora {

void MeleeSkillEffectCtrlBase::OnCreate()
{
    AttackEffect::OnCreate();
    GameDriver::I().RegUpdate(*this, true);
    EventHub::I().OnSkillNodeLoseEffect += Handler(this, &MeleeSkillEffectCtrlBase::OnSkillNodeLoseEffect);
}

void MeleeSkillEffectCtrlBase::Init(MeleeEffectNode& node, Actor* atker, Vector2 hitDir)
{
    // A zero direction cannot be faced or searched along, so it becomes right.
    HitDir = hitDir == Vector2::Zero ? Vector2::Right : hitDir;
    Owner().SetRight(HitDir);
    Atker = atker;
    SkillNode = node;
    if (node.Entry() == SkillNodeEntry::CircleHit)
        SetSortingLayer("area_ground_nova");
    SetAlphaEffect();
}

const SkillNode* MeleeSkillEffectCtrlBase::AlphaNode() const
{
    return SkillNode;
}

void MeleeSkillEffectCtrlBase::OnUpdate(float deltaTime)
{
    if (active)
        Advance(deltaTime);
}

void MeleeSkillEffectCtrlBase::NotifySkillCal()
{
    if (active)
        EventHub::I().NotifyOnMeleeHitActors(*SkillNode, Atker, FindTargets());
}

std::vector<Ref<Actor>> MeleeSkillEffectCtrlBase::FindTargets() const
{
    const Vector2 position = Owner().Position();
    const float range = SkillNode->Range(Atker);
    // The entry is tested before the angle, so a rectangle ignores the node's angle. A range of 6
    // makes it 2 wide and 6 long.
    if (SkillNode->Entry() == SkillNodeEntry::RectangleHit)
        return AttackTargets::InRectangle(position, HitDir, range / 3, range);
    if (SkillNode->Angle >= 360)
        return AttackTargets::InCircle(position, range);
    return AttackTargets::InSector(position, HitDir, range, SkillNode->Angle);
}

void MeleeSkillEffectCtrlBase::OnSkillNodeLoseEffect(Velmora::SkillNode& node)
{
    // End clears SkillNode, so an effect that has ended no longer matches its old node.
    if (SkillNode == &node)
        End();
}

void MeleeSkillEffectCtrlBase::End()
{
    if (!active)
        return;
    // Listeners are told first, while the node and the attacker are still set. Both are dropped
    // after the release, so a pooled effect does not hold on to them.
    EventHub::I().NotifyOnMeleeEffectRelease(*this);
    ReturnToPool();
    SkillNode.Reset();
    Atker.Reset();
}

} // namespace Velmora

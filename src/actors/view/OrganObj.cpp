/*
 * Keeps one organ in step with the view it belongs to. Init settles its kind once: the organ of a
 * summon node walks after its follower in OnFrame, while any other hangs on its parent object,
 * moves that part by the row's offset and is mirrored with the owner. Clips come in through
 * SyncAni, where a death asked for by name goes through the organ's own animation machine, whose
 * end event leads to End. OnCreate has to run before Init, which uses the renderer found there.
 */
#include "actors/view/OrganObj.h"

#include "actors/Actor.h"
#include "actors/animation/ActorAnimatorEx.h"
#include "actors/animation/AnimationStatesManager.h"
#include "actors/animation/AnimatorMachine.h"
#include "actors/view/ActorObj.h"
#include "base/Entropy.h"
#include "data/rows/NodeRows.h"
#include "engine/animation/Animator.h"
#include "engine/render/SpriteRenderer.h"
#include "nodegraph/effects/SummonEffectNode.h"
#include "shell/EventHub.h"

namespace Velmora {

void OrganObj::Bind(Fields& fields)
{
    fields.Optional("AniNames", AniNames);
}

void OrganObj::OnCreate()
{
    // Comes first: the machine is filed under this id, and OnDestroy and the death event go by it.
    UID = NewUid();
    Animator = Owner().GetInChildren<Engine::Animator>();
    render = Owner().GetInChildren<SpriteRenderer>();
    ShadowObj = Owner().FindDeep("shadow");
    AnimationStatesManager::I().CreatMachine<AnimatorMachine>(UID, Owner());
    EventHub::I().OnDieAnimationEnd += Handler(this, &OrganObj::OnDieAnimationEnd);
}

void OrganObj::OnDestroy()
{
    EventHub::I().OnDieAnimationEnd -= Handler(this, &OrganObj::OnDieAnimationEnd);
    AnimationStatesManager::I().RemoveMachie(UID);
}

void OrganObj::Init(Engine::Animator* ownerAnimator, Actor& actor, Velmora::SkillNode& skillNode,
                    const CsvSkillNodeEffect& csv)
{
    IsSummonOrgan = skillNode.Is<SummonEffectNode>();
    OwnerActor = actor;
    OwnerAnimator = ownerAnimator;
    SkillNode = skillNode;
    CsvOrgan = &csv;
    if (!IsSummonOrgan) {
        m_part = Owner().Parent();
        // Read before the offset moves the part, because End puts this position back.
        parentOrlPos = m_part->LocalPosition();
        if (csv.OffSet != Vector2::Zero)
            m_part->SetLocalPosition(csv.OffSet);
    }
    render->SetSortingLayer("actor");
    if (ShadowObj)
        ShadowObj->SetActive(IsSummonOrgan);
}

void OrganObj::SetFollower(ActorObj* view)
{
    Follower = view;
}

void OrganObj::End()
{
    if (m_part)
        m_part->SetLocalPosition(parentOrlPos);
    Owner().SetActive(false);
    Owner().Destroy();
}

void OrganObj::OnDieAnimationEnd(const std::string& uid)
{
    // The event reaches each listening organ, so one must answer to its own id alone.
    if (uid != UID)
        return;
    EventHub::I().NotifyOnRenoveOrganObj(*this);
    End();
}

void OrganObj::AdjustLayer(const std::string& dir)
{
    // Both sides share layer_left. An empty direction falls through to layer_front.
    if (dir == AnimationDirection::Left || dir == AnimationDirection::Right)
        render->sortingOrder = ActorObj::PlayerSortingOrder + CsvOrgan->layer_left;
    else
        AdjustLayerToSide(dir == AnimationDirection::Front);
}

void OrganObj::AdjustLayerToSide(bool useBackDir)
{
    render->sortingOrder = ActorObj::PlayerSortingOrder + (useBackDir ? CsvOrgan->layer_back : CsvOrgan->layer_front);
}

void OrganObj::SyncAni(const std::string& aniName, bool flipX)
{
    if (!OwnerAnimator || !OwnerAnimator->IsActiveAndEnabled())
        return;
    std::string clip = aniName.empty() ? ActorAnimatorEx::GetCurAniName(*OwnerAnimator) : aniName;
    if (clip.empty()) {
        Log::Error("can not find animation organ = {}", CsvOrgan->id);
        return;
    }
    // With only "move" listed, "move_up" is played as "move"; a clip without "move" in its name is
    // played as it is, listed or not.
    if (!ListContains(AniNames, clip) && clip.find(AnimationStateName::Move) != std::string::npos)
        clip = AnimationStateName::Move;

    if (aniName == AnimationStateName::Die)
        AnimationStatesManager::I().SetMachineState(UID, aniName, {.IgnoreFreeze = true});
    else
        Animator->Play(clip);
    Flipx(flipX);
}

void OrganObj::Flipx(bool value)
{
    // The step below is a toggle, so a repeated value must not reach it. A summon organ has no
    // part to mirror about.
    if (value == flipx || IsSummonOrgan)
        return;
    flipx = value;
    // The body part stays where it is, and the organ crosses to the other side of the body. This is reckoned in the
    // part's own space, so that a body caught in mid-squash does not shift the organ for good.
    SceneObject& organ = Owner();
    const Vector2 place = organ.LocalPosition();
    // With the part at x = 3 and the organ at 1 within it, the organ stands at 4 from the body's
    // middle. The new place is -6 - 1 = -7, which puts it at -4; the next flip gives -6 + 7 = 1
    // again.
    organ.SetLocalPosition({-2 * m_part->LocalPosition().x - place.x, place.y});
    organ.SetHalfTurned(flipx);
}

void OrganObj::Freeze(bool freeze)
{
    Animator->speed = freeze ? 0 : 1;
}

void OrganObj::SetAniTrigger(std::string_view trigger)
{
    Animator->SetTrigger(trigger);
}

void OrganObj::OnFrame()
{
    if (!Follower)
        return;
    const Vector2 way = Follower->Position() - Owner().Position();
    // Between the two ranges the speed stays as it was: at 1.2 a walking organ walks on and a
    // standing one stays put. A single limit would make it start and stop by turns.
    if (way.Length() > MaxRange)
        CurSpeed = Follower->MoveSpeed();
    else if (way.Length() <= MinRange)
        CurSpeed = 0;
    SetPos(Owner().Position() + way.Normalized() * CurSpeed * Time::Delta());
    render->sortingOrder = ActorObj::SortingOrderAt(Owner().Position().y);
}

} // namespace Velmora

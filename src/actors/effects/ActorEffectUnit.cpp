/*
 * Plays the clips of one pooled effect unit: birth, idle cycles, an optional release and death.
 * The Init overloads set the mode: in Effect mode OnUpdate counts from the first idle clip and
 * starts the end after Lenth, in Normal mode the unit goes on until it is told to finish. State
 * behaviours and animation events lead it from clip to clip. End releases it to the pool, and
 * OnRelease resets it and reports to its control.
 */
#include "actors/effects/ActorEffectUnit.h"

#include "actors/effects/ActorEffectCtrl.h"
#include "base/Entropy.h"
#include "battlefield/MapScene.h"
#include "battlefield/MapSceneManager.h"
#include "data/assets/AssetManager.h"
#include "data/rows/ActorRows.h"
#include "engine/animation/Animator.h"
#include "engine/render/SpriteRenderer.h"
#include "shell/EventHub.h"
#include "shell/GameDriver.h"
#include "skills/buffs/ActorBuff.h"

namespace Velmora {
namespace {

const AnimationClip& AnyOf(const std::vector<Ref<AnimationClip>>& clips)
{
    // The list must not be empty; both callers check that first.
    return *clips[Entropy::Range(0, SizeOf(clips))];
}

} // namespace

PoolItem<ActorEffectUnit> ActorEfectUnitPool::CreateNewOne(const std::string& groupName)
{
    // Needs a current scene, which ActorEffectCtrl checks before it takes a unit.
    SceneObject* root = Require(MapSceneManager::CurMapScene).NoLogicEffect;
    const SceneObject* object = AssetManager::LoadActorEffect(groupName, true, root);
    return object ? object->Get<ActorEffectUnit>() : nullptr;
}

void ActorEffectUnit::Bind(Fields& fields)
{
    fields.Optional("MoveAnimator", MoveAnimator);
}

void ActorEffectUnit::OnCreate()
{
    m_effectAnimator = Require(Owner().Get<Animator>());
    SRs = Owner().GetAllInChildren<SpriteRenderer>(true);
    // Registered once per object, not once per use, so the driver also reaches units that lie in
    // the pool. That is why the handlers test `active`.
    GameDriver::I().RegUpdate(*this, true);
    EventHub::I().OnGameFreeze += Handler(this, &ActorEffectUnit::OnGameFreeze);
    EventHub::I().OnClearBattleEffect += Handler(this, &ActorEffectUnit::End);
}

void ActorEffectUnit::OnDestroy()
{
    GameDriver::I().RegUpdate(*this, false);
}

void ActorEffectUnit::OnGet()
{
    CuridleAniname.clear();
    Owner().SetActive(true);
    // Done while `active` is still false, so the state behaviours ignore any state change this
    // brings about.
    m_effectAnimator->Update(0);
    active = true;
    // The event reports only changes, so a unit taken during a freeze has to be stopped here.
    OnGameFreeze(GameDriver::I().TimeFreeze());
}

void ActorEffectUnit::OnRelease()
{
    Owner().SetActive(false);
    Owner().SetParent(MapScene::NotDestoryTran(), false);
    active = Finish = StartEffect = IgnoreTimeFreeze = OnReleaseAni = false;
    Count = Lenth = 0;
    SetSpeed(1);
    // Comes last and with the link already cut, because the control may end and return to its own
    // pool inside this call.
    if (ActorEffectCtrl* ctrl = std::exchange(SkillEffectCtrl, nullptr))
        ctrl->EffectUnitEnd(*this);
}

void ActorEffectUnit::Init(const CsvActorEffect& row, ActorEffectCtrl& ctrl, bool ignoreTimeFreeze)
{
    IgnoreTimeFreeze = ignoreTimeFreeze;
    ActorSpiteRect = ctrl.ActorEffectRect;
    Lenth = row.idleLenth;
    Begin(row, ctrl, ActorEffectUnitMode::Effect);
    // OnGet ran before the flag was known and may have stopped the animators for a freeze.
    if (ignoreTimeFreeze)
        SetSpeed(1);

    MapSceneManager& scenes = MapSceneManager::I();
    if (!scenes.OnClearScene)
        return;
    scenes.AddEffectWaitTime(Lenth);
    if (!ignoreTimeFreeze)
        Log::Info("error add effect at time freeze state ");
}

void ActorEffectUnit::Init(Rect rect, const CsvActorEffect& row, const std::string& unitTid, ActorEffectCtrl& ctrl)
{
    ActorSpiteRect = rect;
    tid = unitTid;
    Begin(row, ctrl, ActorEffectUnitMode::Normal);
}

void ActorEffectUnit::Begin(const CsvActorEffect& row, ActorEffectCtrl& ctrl, ActorEffectUnitMode mode)
{
    csv = &row;
    SkillEffectCtrl = ctrl;
    Mode = mode;
    if (!PlayRandomEffectAni(BornAniName, false))
        PlayRandomEffectAni(IdleAniName, false);
}

std::vector<Ref<AnimationClip>> ActorEffectUnit::GetAnimationClip(std::string_view name) const
{
    std::vector<Ref<AnimationClip>> clips;
    for (const Ref<AnimationClip>& clip : Require(m_effectAnimator->Controller()).Clips())
        if (clip->Name().find(name) != std::string::npos)
            clips.push_back(clip);
    return clips;
}

bool ActorEffectUnit::PlayRandomEffectAni(std::string_view name, bool forceRandom)
{
    // Set before any clip is looked for, so that a unit without an idle clip still counts its time
    // and comes to an end in Effect mode.
    if (name == IdleAniName)
        StartEffect = true;
    const std::vector<Ref<AnimationClip>> clips = GetAnimationClip(name);
    if (clips.empty())
        return false;

    const AnimationClip* clip = clips.front();
    if (clips.size() > 1) {
        // Drawn once and kept, so that later clips use the same number: with three clips it is 1
        // to 3, and a 2 asks for the name followed by "_2" at birth, idle and death alike. If no
        // clip has that name, any match is taken.
        if (cur_random_index < 0)
            cur_random_index = Entropy::Range(1, SizeOf(clips) + 1);
        clip = m_effectAnimator->Controller()->FindClip(fmt::format("{}_{}", name, cur_random_index));
        if (forceRandom || !clip)
            clip = &AnyOf(clips);
    }
    if (name == IdleAniName)
        CuridleAniname = clip->Name();
    m_effectAnimator->Play(clip->Name());
    return true;
}

void ActorEffectUnit::IdleEnd()
{
    if (!OnReleaseAni)
        ChangePosAndIdleAni();
}

void ActorEffectUnit::ChangePosAndIdleAni()
{
    // The death clip is playing by now, and a new idle cycle would replace it.
    if (Finish)
        return;
    // Above 0, each cycle draws a new idle clip; otherwise the first one is repeated. The name is
    // empty until an idle clip has been played in this use.
    if (csv->idle_new_animation > 0 || CuridleAniname.empty())
        PlayRandomEffectAni(IdleAniName, csv->idle_new_animation > 0);
    else
        m_effectAnimator->Play(CuridleAniname);
    PlayRandomMoveAni();
}

bool ActorEffectUnit::PlayRandomMoveAni()
{
    const AnimatorController* moves = MoveAnimator ? MoveAnimator->Controller() : nullptr;
    if (!moves || moves->Clips().empty())
        return false;
    // The unit jumps only if it has a move clip to play; without one it stays where the control
    // put it.
    SetRandomPos();
    MoveAnimator->Play(AnyOf(moves->Clips()).Name());
    return true;
}

void ActorEffectUnit::SetRandomPos()
{
    const float x = Entropy::Range(ActorSpiteRect.XMin(), ActorSpiteRect.XMax());
    const float y = Entropy::Range(ActorSpiteRect.YMin(), ActorSpiteRect.YMax());
    Owner().SetLocalPosition({x, y});
}

void ActorEffectUnit::PlayerReleaseAni()
{
    // Without a release clip the flag must stay unset, or it would hold the idle cycles back for a
    // release that never plays.
    if (Finish || GetAnimationClip(ReleaseAniname).empty())
        return;
    // Set now, or leaving the idle state for the release would start another idle cycle instead.
    OnReleaseAni = true;
    m_effectAnimator->SetTrigger(ReleaseAniname);
}

void ActorEffectUnit::EffectFinish(bool immediately)
{
    if (immediately)
        End();
    else if (active)
        StartEnd();
}

void ActorEffectUnit::StartEnd()
{
    // Finish lets only the first call through, since OnUpdate comes here in every further update
    // while the death clip plays. Without such a clip the unit ends at once; otherwise leaving the
    // death state ends it.
    if (!std::exchange(Finish, true) && !PlayRandomEffectAni(DeathAniname, false))
        End();
}

void ActorEffectUnit::End()
{
    if (active)
        GroupObjectPool<ActorEffectUnit>::I().Release(*this);
}

void ActorEffectUnit::OnUpdate(float seconds)
{
    if (!active || Mode != ActorEffectUnitMode::Effect || !StartEffect)
        return;
    Count += seconds;
    // With a Lenth of 2 and steps of 0.5, the fourth step after the idle began starts the end.
    if (Count >= Lenth)
        StartEnd();
}

void ActorEffectUnit::OnFrame()
{
    // Keeps the time of a unit that ignores the freeze running on frame time, so that it can still
    // reach its end.
    if (IgnoreTimeFreeze && GameDriver::I().TimeFreeze())
        OnUpdate(Time::Delta());

    // A unit that has outlived its buff is a leak.
    const ActorEffectCtrl* ctrl = SkillEffectCtrl;
    if (Mode == ActorEffectUnitMode::Normal && ctrl && ctrl->ActorBuff && !ctrl->ActorBuff->Attach)
        Log::Info("----------------------{}-----------{}", ctrl->ActorBuff.Serial(), ctrl->active);
}

void ActorEffectUnit::OnGameFreeze(bool freeze)
{
    // Units in the pool are skipped, as OnGet applies the current freeze when they are taken.
    if (active && !IgnoreTimeFreeze)
        SetSpeed(freeze ? 0 : 1);
}

void ActorEffectUnit::SetSpeed(float speed)
{
    m_effectAnimator->speed = speed;
    if (MoveAnimator)
        MoveAnimator->speed = speed;
}

bool ActorEffectUnit::OnAnimationEvent(std::string_view name)
{
    // Steps such as IdleEnd can thus come from an event within a clip as well as from a state
    // behaviour.
    if (name == "EffectAniDone")
        EffectAniDone();
    else if (name == "IdleEnd")
        IdleEnd();
    else if (name == "ReleaseAniEnter")
        ReleaseAniEnter();
    else if (name == "AniReleaseExit")
        AniReleaseExit();
    else
        return false;
    return true;
}

} // namespace Velmora

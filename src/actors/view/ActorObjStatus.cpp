// What a view shows of its actor's condition: status effects, freezing, phasing and hits.

#include "actors/Actor.h"
#include "actors/animation/AnimationBaseMachine.h"
#include "actors/animation/AnimationStatesManager.h"
#include "actors/effects/ActorEffectCtrl.h"
#include "actors/view/ActorObj.h"
#include "data/CsvManager.h"
#include "data/assets/AssetManager.h"
#include "data/rows/ActorRows.h"
#include "engine/animation/Animator.h"
#include "engine/render/SpriteRenderer.h"
#include "shell/EventHub.h"
#include "skills/SkillInterfaces.h"
#include "skills/buffs/ActorBuff.h"

namespace Velmora {
namespace {

// The `position` column of the effect table.
constexpr int32_t AboveActor = 1;
constexpr int32_t BelowActor = 3;

} // namespace

// Such an effect belongs to no buff and is not entered in BuffEffectDics, so OnRemoveActorBuff
// cannot end it.
void ActorObj::OnAddActorEffect(const std::string& name, bool ignoreTimeFreeze)
{
    Require(ObjectPool<ActorEffectCtrl>::I().Get())
        .InitActorEffectWithOutBuffSkill(name, RectEffect, ActorEffectCenterTrans, ignoreTimeFreeze);
}

void ActorObj::OnAddActorBuff(ActorBuff& buff)
{
    const CsvActorEffect* row = CsvManager::I().GetActorEffect(Require(buff.CsvActorBuff).buff_effect);
    // A buff shows at most one effect at a time, and a dead actor gets no new ones.
    if (!row || Actor->IsDead() || BuffEffectDics.Contains(&buff))
        return;

    ActorEffectCtrl& ctrl = Require(ObjectPool<ActorEffectCtrl>::I().Get());
    ctrl.ActorBuffCount = 1;
    // Entered before the effect is set up and announced, so a removal of the buff during those
    // calls already finds it.
    BuffEffectDics.Set(&buff, &ctrl);

    // Any other position means the centre. A missing upper or lower anchor is not replaced by the
    // centre one.
    SceneObject* anchor = row->position == AboveActor   ? ActorEffectUpTrans
                          : row->position == BelowActor ? ActorEffectDownTrans
                                                        : ActorEffectCenterTrans;
    if (!anchor)
        Log::Error("null buffeffect parent {}  {}", Actor->TID, Actor->Csv->name());

    const auto* placed = buff.As<ISkillWithPosAndDir>();
    if (!placed)
        ctrl.InitActorbuffWithOutPostion(buff, *this, {}, anchor);
    else if (placed->UnDefine)
        ctrl.InitActorBuffWithRandomPotion(buff, *this, {}, anchor);
    else
        ctrl.InitActorBuffSkill(buff, *this, placed->pos, placed->dir, true, {}, anchor);
    EventHub::I().NotifyOnAddActorEffect(ctrl);
}

void ActorObj::OnRemoveActorBuff(ActorBuff& buff)
{
    ActorEffectCtrl* ctrl = BuffEffectDics.GetOr(&buff, {}).Get();
    // The entry goes before the effect is finished, so nothing called from there finds it again.
    // An effect that has already ended by itself leaves only its entry to remove.
    BuffEffectDics.Remove(&buff);
    if (ctrl)
        ctrl->Finsh(true);
}

void ActorObj::OnSkillBuffOutburst(ActorBuff& buff)
{
    // The entry stays, and the effect is still ended by OnRemoveActorBuff.
    if (ActorEffectCtrl* ctrl = BuffEffectDics.GetOr(&buff, {}).Get())
        ctrl->OutBurst();
}

// Besides the looks, the flag set here brings MoveSpeed to 0 and makes CanMove refuse. ActorDie
// calls this with false before the death animation.
void ActorObj::OnActorFreeze(bool freeze)
{
    Actor->IsChillState = freeze;
    const Ref<Material> ice = freeze ? AssetManager::LoadFreezeMaterial(&Owner()) : nullptr;
    // Thawing gives back the template's material and not the one worn just before the freeze.
    // `m_looks` must therefore keep the order and length of `SRs`.
    for (size_t i = 0; i < SRs.size(); ++i)
        SRs[i]->material = freeze ? ice : m_looks[i].material;

    AnimationBaseMachine* machine = AnimationStatesManager::I().GetMachine(Actor->UID);
    // Pausing and restarting use the same key, so the two must be changed together.
    if (machine && freeze)
        machine->Puase("freeze");
    else if (machine)
        machine->Restart("freeze");
}

void ActorObj::EnterPhasedState(bool enter)
{
    // This does nothing for a released view or one that is not a unit, but the trigger below is
    // set all the same.
    EnterGhostLayer(enter);
    SetTrigger(enter ? "flash" : "end_effect");
}

void ActorObj::OnExcuteDamageResult()
{
    if (!ShowsPlayer())
        SetTrigger("change_color");
}

void ActorObj::SetTrigger(std::string_view trigger)
{
    if (Animator)
        Animator->SetTrigger(trigger);
    // Organs have animators of their own and get the trigger even when the body has none.
    Organs.SetTrigger(trigger);
}

} // namespace Velmora

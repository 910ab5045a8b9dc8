/*
 * Sums up damage per actor and shows the sums after a short wait. The first hit borrows a sum and
 * a timer from their pools and starts a routine; hits until it resumes only add to the sum. The
 * routine, or Clear before it, removes the entry and gives the loans back.
 */
#include "battlefield/scene/DamageNumbers.h"

#include "actors/effects/ActorHpEffectData.h"
#include "actors/effects/HpFlyEffect.h"
#include "battlefield/MapScene.h"
#include "framework/geometry/Utils.h"
#include "progress/Player.h"
#include "progress/saves/GameData.h"
#include "shell/timing/WaitForSecondsWithFreeze.h"
#include "skills/damage/DamageCalcResult.h"

namespace Velmora {

namespace {

// Where the critical number stands when there is an ordinary one too.
constexpr Vector2 CritOffset{0, 0.5f};

void Show(Vector2 position, int32_t damage, bool crit)
{
    HpFlyEffect& number = Require(ObjectPool<HpFlyEffect>::I().Get());
    number.Owner().SetPosition(position);
    number.SetValue(damage, crit);
}

} // namespace

DamageNumbers::DamageNumbers(MapScene& scene) : m_scene(scene) {}

void DamageNumbers::OnExcuteDamageResult(DamageCalcResult& r)
{
    const Ref<Actor> actor = r.Wrap->target;
    if (actor->Is<Player>() || m_scene->BattleEnd || !GameData::I().ShowDamage)
        return;
    Pending& pending = HpFlyDelayDic.GetOrAdd(actor);
    // Only a new entry has no sums. Later hits do not restart the wait.
    if (!pending.sums) {
        pending.sums = &Require(ObjectPool<ActorHpEffectData>::I().Get());
        pending.wait = WaitForSecondsWithFreeze::Take(Delay);
        pending.routine = m_scene->StartRoutine(DelayFlyHp(actor, pending.wait));
    }
    pending.sums->Add(r.Damage, r.crit);
}

// The parameters are taken by value, so the coroutine itself keeps the actor and the timer alive
// while it waits.
Routine DamageNumbers::DelayFlyHp(Ref<Actor> actor, Ref<WaitForSecondsWithFreeze> wait)
{
    co_await *wait;

    // A copy, because Remove destroys the entry. The sums are read before GiveBack, after which
    // the pool may lend them out again.
    const Pending pending = HpFlyDelayDic.At(actor);
    const int32_t normal = pending.sums->DelayNormalHpSum();
    const int32_t crit = pending.sums->DelayCirtHpSum();
    HpFlyDelayDic.Remove(actor);
    GiveBack(pending);

    const Vector2 center = Utils::ToV2(actor->CenterPoint);
    if (normal > 0)
        Show(center, normal, false);
    // With sums of 30 and 50, the 30 stands at the centre and the critical 50 half a unit above;
    // alone, the 50 takes the centre.
    if (crit > 0)
        Show(normal > 0 ? center + CritOffset : center, crit, true);
}

void DamageNumbers::Clear()
{
    for (const auto& [actor, pending] : HpFlyDelayDic) {
        // Stopped before its loans go back; otherwise it would resume and look for an entry that
        // is gone.
        m_scene->StopRoutine(pending.routine);
        GiveBack(pending);
    }
    HpFlyDelayDic.Clear();
}

void DamageNumbers::GiveBack(const Pending& pending)
{
    pending.wait->ReleaseSafe();
    ObjectPool<ActorHpEffectData>::I().Release(*pending.sums);
}

} // namespace Velmora

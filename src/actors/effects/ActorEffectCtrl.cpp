/*
 * Runs one status effect from the time it leaves the pool until it goes back. An Init call picks
 * the row and the anchor, then either spreads units over the actor's rect through delayed routines
 * or makes a single one at once. ActorEffects holds the live units, FreezeCor the waits of those
 * still to come. Units report back through EffectUnitEnd, and the last one leads to End, which
 * stops the routines, releases the control and then tells the listeners.
 */
#include "actors/effects/ActorEffectCtrl.h"

#include "actors/SaturateToInt.h"
#include "actors/effects/ActorEffectUnit.h"
#include "actors/view/ActorObj.h"
#include "base/Entropy.h"
#include "battlefield/MapScene.h"
#include "battlefield/MapSceneManager.h"
#include "data/CsvManager.h"
#include "data/assets/AssetManager.h"
#include "data/rows/ActorRows.h"
#include "engine/render/SpriteRenderer.h"
#include "progress/saves/GameData.h"
#include "shell/EventHub.h"
#include "shell/timing/WaitForSecondsWithFreeze.h"
#include "skills/buffs/ActorBuff.h"

namespace Velmora {
namespace {

constexpr int MaxExtraUnits = 5;
constexpr float MaxSpawnDelay = 0.7f; // seconds

} // namespace

PoolItem<ActorEffectCtrl> ActorEffectCtrlPool::CreateNewOne()
{
    return Require(AssetManager::LoadActorEffectCtrl(true, MapScene::NotDestoryTran())).Get<ActorEffectCtrl>();
}

void ActorEffectCtrl::OnCreate()
{
    // Units end by themselves then. Those still to come would wait out the lobby and appear in the next battle.
    EventHub::I().OnClearBattleEffect.Add(this, [this] {
        if (!FreezeCor.empty())
            Finsh(true);
    });
}

void ActorEffectCtrl::OnGet()
{
    active = true;
    Owner().name = fmt::format("SkillEffectCtrl {}", Serial());
    Owner().SetActive(true);
}

void ActorEffectCtrl::OnRelease()
{
    Owner().SetActive(false);
    active = false;
    ActorBuff = nullptr;
    ActorBuffCount = 0;
    FllowActorObj = nullptr;
}

void ActorEffectCtrl::Follow(SceneObject* anchor)
{
    FllowActorObj = anchor;
    // Emptied first, so an anchor outside any ActorObj leaves no handle behind, and OnAfterFrame
    // follows it without checking a view.
    m_anchorView.reset();
    if (!anchor)
        return;
    if (ActorObj* view = anchor->GetInParents<ActorObj>())
        m_anchorView = view;
    Owner().SetPosition(anchor->Position());
}

void ActorEffectCtrl::OnAfterFrame()
{
    if (FllowActorObj && (!m_anchorView || *m_anchorView))
        Owner().SetPosition(FllowActorObj->Position());
}

void ActorEffectCtrl::InitActorBuffSkill(Velmora::ActorBuff& buff, const ActorObj& view, Vector2 pos, Vector2 dir,
                                         bool useHitPos, const std::string& unitTid, SceneObject* anchor)
{
    ActorBuff = buff;
    Follow(anchor);
    csv = CsvManager::I().GetActorEffect(Require(buff.CsvActorBuff).buff_effect);
    if (!csv)
        return;
    ActorEffectRect = view.RectEffect;
    // Scattered units ignore `pos` and `dir`: their points are local, and they face right. The tid
    // is captured by value because the spawn may run up to 0.7 s after this call has returned.
    if (!Scatter([this, unitTid](Vector2 point) { CreateBuffUnit(point, Vector2::Right, false, unitTid); }))
        CreateBuffUnit(pos, dir, useHitPos, unitTid);
}

void ActorEffectCtrl::InitActorBuffWithRandomPotion(Velmora::ActorBuff& buff, const ActorObj& view,
                                                    const std::string& unitTid, SceneObject* anchor)
{
    // Needed although InitActorBuffSkill follows the anchor again: Owner().Position() below is an
    // argument, read before that call begins, and must already be the anchor's.
    Follow(anchor);
    const Vector2 dir = Vector2::FromAngle(static_cast<float>(Entropy::Range(0, 360)));
    InitActorBuffSkill(buff, view, Owner().Position(), dir, true, unitTid, anchor);
}

void ActorEffectCtrl::InitActorbuffWithOutPostion(Velmora::ActorBuff& buff, const ActorObj& view,
                                                  const std::string& unitTid, SceneObject* anchor)
{
    // With `useHitPos` false, zero is a local point, so a single unit sits right on the control.
    InitActorBuffSkill(buff, view, Vector2::Zero, Vector2::Zero, false, unitTid, anchor);
}

void ActorEffectCtrl::InitActorEffectWithOutBuffSkill(const std::string& name, Rect rect, SceneObject* anchor,
                                                      bool ignoreFreeze)
{
    Follow(anchor);
    csv = CsvManager::I().GetActorEffect(name);
    if (!csv || !MapSceneManager::CurMapScene)
        return End();
    ActorEffectRect = rect;
    if (!Scatter([this, ignoreFreeze](Vector2 point) { CreateNamedUnit(point, ignoreFreeze); }))
        CreateNamedUnit(Vector2::Zero, ignoreFreeze);
}

int ActorEffectCtrl::ScatterCount(Rect rect, int32_t countPerUnit)
{
    const int extra = SaturateToInt(rect.width * rect.height * static_cast<float>(countPerUnit));
    // A rect of 2 by 1 with a count of 1 gives 2 + 1 = 3 units. One of 2 by 3 with a count of 2
    // gives 12, cut to 5, so 6 units, which is the most there can be.
    return extra > 0 ? std::min(extra, MaxExtraUnits) + 1 : 0;
}

bool ActorEffectCtrl::Scatter(const Spawn& spawn)
{
    const int count = ScatterCount(ActorEffectRect, csv->extra_count_perunit);
    for (int i = 0; i < count; ++i) {
        const float x = Entropy::Range(ActorEffectRect.XMin(), ActorEffectRect.XMax());
        const float y = Entropy::Range(ActorEffectRect.YMin(), ActorEffectRect.YMax());
        const float delay = Entropy::Range(0.0f, MaxSpawnDelay);
        StartRoutine(SpawnLater(delay, {x, y}, spawn));
    }
    return count > 0;
}

// The parameters are taken by value because the coroutine outlives the call: they are copied into
// its frame, while the function that Scatter was given is gone by the time the wait is over.
Routine ActorEffectCtrl::SpawnLater(float delay, Vector2 point, Spawn spawn)
{
    const Ref<WaitForSecondsWithFreeze> wait = WaitForSecondsWithFreeze::Take(delay);
    FreezeCor.push_back(wait);
    co_await *wait;
    // Before the spawn, so that FreezeCor counts only the units still to come. CreateNamedUnit
    // relies on that to tell whether it was the last one.
    ReleaseFreezeCor(*wait);
    spawn(point);
}

void ActorEffectCtrl::ReleaseFreezeCor(WaitForSecondsWithFreeze& wait)
{
    RemoveFirst(FreezeCor, &wait);
    wait.ReleaseSafe();
}

void ActorEffectCtrl::StopSpawning()
{
    // The routines are stopped before their waits are released, so none is left waiting on a
    // released object. Each release also shortens the list, which ends the loop.
    StopAllRoutines();
    while (!FreezeCor.empty())
        ReleaseFreezeCor(*FreezeCor.back());
}

ActorEffectUnit* ActorEffectCtrl::TakeUnit(Vector2 localPosition)
{
    ActorEffectUnit* unit = GroupObjectPool<ActorEffectUnit>::I().Get(csv->name);
    if (!unit)
        return nullptr;
    SceneObject& object = unit->Owner();
    object.name = csv->name;
    object.SetParent(&Owner(), false);
    object.SetLocalPosition(localPosition);
    // A pooled unit may still have the rotation of its last use. CreateBuffUnit turns it to its
    // own direction afterwards.
    object.SetLocalRotation(0);
    ActorEffects.emplace_back(unit);
    return unit;
}

void ActorEffectCtrl::CreateBuffUnit(Vector2 pos, Vector2 dir, bool useHitPos, const std::string& unitTid)
{
    if (!ActorBuff || ActorBuff->CsvActorBuff->close_buff_ani)
        return;
    // Checked at spawn time, because the scene or the buff may have gone during the delay. The
    // whole effect then finishes, together with the units still waiting.
    if (!MapSceneManager::CurMapScene || !ActorBuff->Attach)
        return Finsh(true);
    if (ActorEffectUnit* unit = TakeUnit(useHitPos ? Owner().InverseTransformPoint(pos) : pos)) {
        unit->Owner().SetLocalRotation(dir.Angle());
        unit->Init(ActorEffectRect, *csv, unitTid, *this);
    }
}

void ActorEffectCtrl::CreateNamedUnit(Vector2 pos, bool ignoreFreeze)
{
    if (ActorEffectUnit* unit = MapSceneManager::CurMapScene ? TakeUnit(pos) : nullptr)
        unit->Init(*csv, *this, ignoreFreeze);
    // Nobody holds a named effect, so without a unit to end it, it has to end itself.
    if (ActorEffects.empty() && FreezeCor.empty())
        End();
}

void ActorEffectCtrl::Finsh(bool immediately)
{
    StopSpawning();
    if (ActorEffects.empty())
        return End();
    // Finishing a unit can release it at once, and EffectUnitEnd then takes it out of
    // ActorEffects, so the loop runs over a snapshot.
    for (const Ref<ActorEffectUnit>& unit : SnapshotOf(ActorEffects))
        unit->EffectFinish(immediately);
}

void ActorEffectCtrl::OutBurst()
{
    // This only sets a flag and a trigger on each unit and releases none, so the list can be
    // walked directly.
    for (const Ref<ActorEffectUnit>& unit : ActorEffects)
        unit->PlayerReleaseAni();
}

void ActorEffectCtrl::RemoveUnit(const std::string& tid)
{
    const auto unit = std::ranges::find(ActorEffects, tid, [](const Ref<ActorEffectUnit>& each) { return each->tid; });
    // The unit stays in the list while its death clip plays and leaves it through EffectUnitEnd.
    if (unit != ActorEffects.end())
        (*unit)->EffectFinish(false);
}

void ActorEffectCtrl::SetAlphaEffect()
{
    if (!active || !ActorBuff)
        return;
    const Color color = GameData::I().GetAlpha(ActorBuff->ReleaseNode);
    for (const Ref<ActorEffectUnit>& unit : ActorEffects)
        for (const Ref<SpriteRenderer>& sprite : unit->SRs)
            sprite->color = color;
}

void ActorEffectCtrl::EffectUnitEnd(ActorEffectUnit& unit)
{
    RemoveFirst(ActorEffects, &unit);
    if (ActorEffects.empty())
        End();
}

void ActorEffectCtrl::End()
{
    // OnRelease clears `active`, so a second call during the same use stops here and cannot
    // release the control twice.
    if (!active)
        return;
    // First, because a listener may take this control from the pool again.
    StopSpawning();
    ObjectPool<ActorEffectCtrl>::I().Release(*this);
    EventHub::I().NotifyOnRemoveActorBuffObj(*this);
}

} // namespace Velmora

/*
 * Gives each application of layers a SkillTaskDataWrap from the pool and a timer. AddBuffLayer
 * leads to AfterAddBuffLayerAct, which starts the timer; its end leads to DurationEndEffect, which
 * takes the same number of layers away and returns the wrap. WrapList holds the groups still
 * alive, and membership in it decides whether a group may still be ended.
 */
#include "skills/buffs/ActorBuffWithTime.h"

#include "data/CsvManager.h"
#include "data/rows/ActorRows.h"
#include "skills/buffs/SkillTaskDataWrap.h"
#include "skills/timing/SkillTimeEX.h"

namespace Velmora {

void ActorBuffWithTime::AfterAddBuffLayerAct(int32_t layer, float duration)
{
    SkillTaskDataWrap* wrap = ObjectPool<SkillTaskDataWrap>::I().Get();
    wrap->layer = layer;
    const auto end = [this, wrap] { DurationEndEffect(*wrap); };
    if (Interval > 0) {
        const auto tick = [this, wrap] { IntervalTimeEndEffect(*wrap); };
        // A ticking buff passes its duration on unchanged; only one without ticks replaces a
        // duration of 0 by the length of its visual effect.
        wrap->taskID = SkillTimeEX::AddTimeTask(*this, duration, end, Interval, tick, false);
    } else {
        wrap->taskID = SkillTimeEX::AddTimeTask(*this, duration == 0 ? EffectLength() : duration, end, false);
    }
    WrapList.push_back(wrap);
    AddLayer(*wrap);
    ActorBuff::AfterAddBuffLayerAct(layer, duration);
}

float ActorBuffWithTime::EffectLength() const
{
    const CsvActorEffect* effect = CsvManager::I().GetActorEffect(Require(CsvActorBuff).buff_effect);
    return effect ? effect->bornLenth + effect->idleLenth : 0;
}

void ActorBuffWithTime::DurationEndEffect(SkillTaskDataWrap& wrap)
{
    // Leaving the list comes first. ReduceLayer may remove the whole buff, and a nested end of the
    // same group then stops here instead of taking its layers and releasing its wrap twice. The
    // wrap goes back to the pool last, because ReduceLayer still reads it.
    if (!RemoveFirst(WrapList, &wrap))
        return;
    ReduceLayer(wrap);
    ObjectPool<SkillTaskDataWrap>::I().Release(wrap);
}

void ActorBuffWithTime::ReduceLayer(SkillTaskDataWrap& wrap)
{
    // Goes through the virtual overload, so a kind such as FreezeBuff that overrides it learns of
    // each group's end.
    ReduceLayer(wrap.layer, wrap.taskID);
}

void ActorBuffWithTime::OnRemoveTask()
{
    // The loop finishes because DurationEndEffect takes the front group out of the list; an
    // override has to call the base version.
    while (!WrapList.empty())
        DurationEndEffect(*WrapList.front());
    ActorBuff::OnRemoveTask();
}

void ActorBuffWithTime::BuffLayerOverflow(int32_t layer, float duration)
{
    ActorBuff::BuffLayerOverflow(layer, duration);
    // The bound is taken before the loop, as rotating keeps the list's size and would otherwise go
    // round forever.
    for (size_t left = WrapList.size(); layer >= 1 && left > 0; --left) {
        SkillTaskDataWrap& oldest = *WrapList.front();
        SkillTimeEX::ResetTask(*this, oldest.taskID);
        if (oldest.layer > layer) {
            // The layers only move to a new group, so they must not be counted twice.
            oldest.layer -= layer;
            // With one group of 5 and 2 new layers, the group drops to 3 and the count to 3;
            // AddBuffLayer then brings a group of 2 and the count is 5 again.
            BuffLayer -= layer;
            AddBuffLayer(layer, duration);
            return;
        }
        std::rotate(WrapList.begin(), WrapList.begin() + 1, WrapList.end());
    }
}

void ActorBuffWithTime::ChangeBuffTime(float duration)
{
    if (!WrapList.empty())
        SkillTimeEX::ChangeTaskRemainTime(*this, WrapList.front()->taskID, duration);
}

float ActorBuffWithTime::GetBuffRemainTime() const
{
    // Starting from the lowest float instead of 0 lets a negative remaining time through when
    // groups exist.
    float longest = WrapList.empty() ? 0 : std::numeric_limits<float>::lowest();
    for (const SkillTaskDataWrap* wrap : WrapList)
        longest = std::max(longest, SkillTimeEX::CheckTaskRemainTime(wrap->taskID));
    return longest;
}

} // namespace Velmora

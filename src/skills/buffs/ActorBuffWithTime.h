#pragma once

#include "skills/buffs/ActorBuff.h"

namespace Velmora {

class SkillTaskDataWrap;

// A buff whose layers expire. Each application is a group with a timer of its own, so a stack shrinks group by group.
class ActorBuffWithTime : public ActorBuff {
public:
    using ActorBuff::ActorBuff;
    using ActorBuff::ReduceLayer;

    std::vector<SkillTaskDataWrap*> WrapList; // the live groups, oldest first
    float Interval = 0;                       // seconds between a group's ticks; 0 for none

    // Ends every group, so that each takes back what it gave.
    void OnRemoveTask() override;
    void BuffLayerOverflow(int32_t layer, float duration) override;

    // Gives the oldest group that many seconds more to live, at most its full length.
    void ChangeBuffTime(float duration);
    float GetBuffRemainTime() const;

protected:
    void AfterAddBuffLayerAct(int32_t layer, float duration) override;

    // A group begins, ticks, runs out, and takes its layers away.
    virtual void AddLayer(SkillTaskDataWrap& /*wrap*/) {}
    virtual void IntervalTimeEndEffect(SkillTaskDataWrap& /*wrap*/) {}
    virtual void DurationEndEffect(SkillTaskDataWrap& wrap);
    virtual void ReduceLayer(SkillTaskDataWrap& wrap);

private:
    float EffectLength() const;
};

class ActorBuffWithTimeNoOverlay : public ActorBuffWithTime {
public:
    using ActorBuffWithTime::ActorBuffWithTime;

    int32_t GetMaxOverLay() const override { return 1; }
};

} // namespace Velmora

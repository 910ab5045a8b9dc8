#pragma once

#include "framework/pools/IPoolItem.h"
#include "framework/pools/ObjectPool.h"
#include "shell/Prelude.h"

namespace Velmora {

// One running timer. Times are seconds of game time.
class SkillTimeTask final : public IPoolItem, public IPoolItemWithInitialCapacity {
public:
    class Pool;

    std::function<void()> CDTask;            // each interval, and once more at the end
    std::function<void(bool)> EndTaskAction; // told whether the task ran its full length
    std::string ID;
    float Lenth = 0;
    float Count = 0;
    float CD = 0;
    float CDCount = 0; // since the last interval
    bool End = false;
    bool release = true; // lies in the pool

    void OnGet() override { release = false; }
    void OnRelease() override { *this = SkillTimeTask(); }

    void Effect() const;
    void TimeEnd() const;
    void TaskRemoveTimeNotEnd() const;
};

class SkillTimeTask::Pool final : public ObjectPool<SkillTimeTask> {
public:
    bool initialStack() const override { return true; }
    int initialCapacity() const override { return 200; }
};

} // namespace Velmora

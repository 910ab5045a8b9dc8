#pragma once

#include "framework/pools/IPoolItem.h"
#include "skills/SkillComponent.h"

namespace Velmora {

class SkillTimeTask;

// The clock of all skills: it updates the live ones and runs the timer tasks, in game time, so a pause stops them.
// Tasks fire in the order in which they were added. No callback runs while the table is walked, so a callback may add
// and remove tasks freely. Owners go through SkillTimeEX.
class SkillComponentTime final : public SkillComponent, public IUpdate {
public:
    void Init() override;
    void AddSkill(Skill& s) override;
    void RemoveSkill(Skill& s) override;
    void OnUpdate(float dt) override;

    static std::string CreateTaskID();

    // Both return `taskID`. A tick needs strictly more than `cd` seconds, and drops the excess.
    std::string AddTask(float lenth, std::function<void(bool)> endtask, const std::string& taskID);
    std::string AddTask(float lenth, float cd, std::function<void(bool)> endTask, std::function<void()> task,
                        const std::string& taskID);

    // Unknown ids are ignored. A task that is removed in the frame in which it runs out still ends as if it had.
    void RemoveTask(const std::string& taskID);
    void ResetTask(const std::string& taskid, bool clearCDCount);
    float TaskRemainTime(const std::string& taskid) const;
    // No longer than the task's length; a negative time is ignored.
    void ChangeRemainTime(const std::string& taskid, float remainTime);

    OrderedMap<std::string, SkillTimeTask*> DicSkillTask;

private:
    void CountTasks(float dt);

    // Index for index with Skills: false for a skill whose OnUpdate does nothing, so that the walk need not reach it.
    std::vector<bool> m_updating;

    // What is due in this frame. Handles rather than ids, because copying an id would allocate.
    std::vector<PoolHandle<SkillTimeTask>> RemoveTaskIDs;
    std::vector<PoolHandle<SkillTimeTask>> EffectTaskIDs;
};

} // namespace Velmora

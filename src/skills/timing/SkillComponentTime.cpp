/*
 * Updates the live skills each frame, then advances the timer tasks and runs those that are due.
 * CountTasks only sorts due tasks into two lists; the ticks run next and the endings last. The
 * table holds plain pointers to pooled tasks, so a task that leaves it must also go back to the
 * pool.
 */
#include "skills/timing/SkillComponentTime.h"

#include "base/Entropy.h"
#include "base/ScopeExit.h"
#include "shell/GameDriver.h"
#include "skills/Skill.h"
#include "skills/timing/SkillTimeTask.h"

namespace Velmora {

namespace {

// None once an earlier callback of this frame has stopped the task.
SkillTimeTask* IfRunning(const PoolHandle<SkillTimeTask>& handle)
{
    SkillTimeTask* task = handle.Get();
    return task && !task->release ? task : nullptr;
}

} // namespace

void SkillComponentTime::Init()
{
    GameDriver::I().RegUpdate(*this, true);
}

std::string SkillComponentTime::CreateTaskID()
{
    return NewUid();
}

void SkillComponentTime::AddSkill(Skill& s)
{
    SkillComponent::AddSkill(s);
    m_updating.push_back(s.UpdatesEachFrame());
}

void SkillComponentTime::RemoveSkill(Skill& s)
{
    const auto found = std::ranges::find_if(Skills, [&s](const Ref<Skill>& skill) { return skill.Get() == &s; });
    if (found == Skills.end())
        return;
    // The flag goes first, while `found` still gives the position; erasing the skill invalidates
    // it. Both lists must lose the same index.
    m_updating.erase(m_updating.begin() + (found - Skills.begin()));
    Skills.erase(found);
}

void SkillComponentTime::OnUpdate(float dt)
{
    // By index, so that skills added on the way are reached.
    for (size_t index = 0; index < Skills.size(); ++index) {
        if (!m_updating[index])
            continue;
        Skill& skill = *Skills[index];
        if (skill.FreezeTime)
            continue;
        skill.OnUpdate(dt);
        // Where the update has moved the list under it, the skill is found idle again on its next turn.
        if (!skill.UpdatesEachFrame() && index < Skills.size() && Skills[index].Get() == &skill)
            m_updating[index] = false;
    }

    // Empties the lists even if a callback throws, so that nothing due now is run again next
    // frame.
    const ScopeExit forget([this] {
        EffectTaskIDs.clear();
        RemoveTaskIDs.clear();
    });
    CountTasks(dt);
    for (const PoolHandle<SkillTimeTask>& handle : EffectTaskIDs)
        if (const SkillTimeTask* task = IfRunning(handle))
            task->Effect();
    for (const PoolHandle<SkillTimeTask>& handle : RemoveTaskIDs)
        if (const SkillTimeTask* task = IfRunning(handle))
            RemoveTask(task->ID);
}

void SkillComponentTime::CountTasks(float dt)
{
    for (const auto& [id, task] : DicSkillTask) {
        if (id.empty())
            Log::Error("has null task id");
        task->CDCount += dt;
        task->Count += dt;
        // The end is tested first, so a task never lands in both lists. With a length of 1, a `cd`
        // of 0.4 and frames of 0.25, it ticks at 0.5 and ends at 1, where TimeEnd adds the last
        // tick.
        if (task->Count >= task->Lenth) {
            task->End = true;
            RemoveTaskIDs.emplace_back(task);
        } else if (task->CDCount > task->CD) {
            task->CDCount = 0;
            EffectTaskIDs.emplace_back(task);
        }
    }
}

std::string SkillComponentTime::AddTask(float lenth, std::function<void(bool)> endtask, const std::string& taskID)
{
    return AddTask(lenth, lenth, std::move(endtask), {}, taskID);
}

std::string SkillComponentTime::AddTask(float lenth, float cd, std::function<void(bool)> endTask,
                                        std::function<void()> task, const std::string& taskID)
{
    ObjectPool<SkillTimeTask>& pool = ObjectPool<SkillTimeTask>::I();
    SkillTimeTask& timer = *pool.Get();
    timer.ID = taskID;
    timer.Lenth = lenth;
    timer.CD = cd;
    timer.EndTaskAction = std::move(endTask);
    timer.CDTask = std::move(task);
    // A task already under this id is replaced and goes back to the pool without its end callback
    // being run.
    if (SkillTimeTask* replaced = std::exchange(DicSkillTask.GetOrAdd(taskID), &timer)) {
        Log::Info("repeat taskid {}", taskID);
        pool.Release(replaced);
    }
    return timer.ID;
}

void SkillComponentTime::RemoveTask(const std::string& taskID)
{
    SkillTimeTask* task = taskID.empty() ? nullptr : DicSkillTask.GetOr(taskID);
    if (!task)
        return;
    // Out of the table before the callback runs, so a callback that removes this id finds nothing,
    // and one that reuses it does not release this task a second time.
    DicSkillTask.Remove(taskID);
    // Waits until the callback has returned, because the callback, and perhaps `taskID` itself,
    // lives inside the task.
    const ScopeExit release([task] { ObjectPool<SkillTimeTask>::I().Release(task); });
    if (task->End)
        task->TimeEnd();
    else
        task->TaskRemoveTimeNotEnd();
}

void SkillComponentTime::ResetTask(const std::string& taskid, bool clearCDCount)
{
    if (SkillTimeTask* task = DicSkillTask.GetOr(taskid)) {
        task->Count = 0;
        if (clearCDCount)
            task->CDCount = 0;
    }
}

float SkillComponentTime::TaskRemainTime(const std::string& taskid) const
{
    const SkillTimeTask* task = DicSkillTask.GetOr(taskid);
    return task ? task->Lenth - task->Count : 0;
}

void SkillComponentTime::ChangeRemainTime(const std::string& taskid, float remainTime)
{
    SkillTimeTask* task = DicSkillTask.GetOr(taskid);
    // For a length of 10, a remaining time of 3 sets Count to 7, and 15 is cut to 10 and sets it
    // to 0.
    if (task && remainTime >= 0)
        task->Count = task->Lenth - std::min(task->Lenth, remainTime);
}

} // namespace Velmora

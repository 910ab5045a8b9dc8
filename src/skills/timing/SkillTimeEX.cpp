/*
 * Starts timers on behalf of an owner and passes all other requests on to SkillComponentTime by
 * id. The AddTimeTask overloads differ only in how they shape the end callback; all go through
 * Start, which creates the id and records it with the owner.
 */
#include "skills/timing/SkillTimeEX.h"

#include "skills/SkillSystem.h"
#include "skills/timing/SkillComponentTime.h"

namespace Velmora {

namespace {

SkillComponentTime& Timers()
{
    return Require(SkillSystem::I().GetComponet<SkillComponentTime>());
}

std::string Start(ITimeTask& s, float length, std::function<void(bool)> onEnd, float cd, std::function<void()> tick)
{
    const std::string id = SkillComponentTime::CreateTaskID();
    s.TaskDic.Add(id);
    auto finish = [owner = Ref<ITimeTask>(s), id, onEnd = std::move(onEnd)](bool ranOut) {
        // The id is struck off before `onEnd` runs. After an early stop it stays, so this does not
        // alter the set under an owner that walks it to stop its tasks; a leftover id is ignored
        // on removal.
        if (ranOut)
            owner->TaskDic.Remove(id);
        if (onEnd)
            onEnd(ranOut);
    };
    return Timers().AddTask(length, cd, std::move(finish), std::move(tick), id);
}

} // namespace

std::string SkillTimeEX::AddTimeTask(ITimeTask& s, float lenth, std::function<void()> endtask, bool removeTaskInvoke)
{
    return AddTimeTask(s, lenth, std::move(endtask), lenth, {}, removeTaskInvoke);
}

std::string SkillTimeEX::AddTimeTask(ITimeTask& s, float lenth, std::function<void()> endtask, float cd,
                                     std::function<void()> task, bool removeTaskInvoke)
{
    // Fits a callback without arguments to the one that is told how the task ended, and drops the
    // call on an early stop unless removeTaskInvoke is set.
    auto onEnd = [endtask = std::move(endtask), removeTaskInvoke](bool ranOut) {
        if (endtask && (ranOut || removeTaskInvoke))
            endtask();
    };
    return Start(s, lenth, std::move(onEnd), cd, std::move(task));
}

std::string SkillTimeEX::AddTimeTask(ITimeTask& s, float lenth, std::function<void(bool)> onEnd)
{
    return Start(s, lenth, std::move(onEnd), lenth, {});
}

void SkillTimeEX::RemovetimeTask(ITimeTask& /*s*/, const std::string& taskID)
{
    Timers().RemoveTask(taskID);
}

void SkillTimeEX::ResetTask(ITimeTask& /*s*/, const std::string& taskID)
{
    Timers().ResetTask(taskID, false);
}

void SkillTimeEX::ChangeTaskRemainTime(ITimeTask& /*s*/, const std::string& taskID, float remainTime)
{
    Timers().ChangeRemainTime(taskID, remainTime);
}

float SkillTimeEX::CheckTaskRemainTime(const ITimeTask& /*s*/, const std::string& taskID)
{
    return CheckTaskRemainTime(taskID);
}

float SkillTimeEX::CheckTaskRemainTime(const std::string& taskID)
{
    return Timers().TaskRemainTime(taskID);
}

} // namespace Velmora

#pragma once

#include "skills/timing/ITimeTask.h"

namespace Velmora {

// Timers for skills, nodes and the map scene, in seconds of game time. The owner must be an Object: a task holds it,
// so its callbacks may capture `this`. Each task is recorded in the owner's TaskDic, for the owner to stop when it is
// taken down.
namespace SkillTimeEX {

// `endtask` runs when the time is up, and with `removeTaskInvoke` also when the task is stopped early.
std::string AddTimeTask(ITimeTask& s, float lenth, std::function<void()> endtask, bool removeTaskInvoke);
// `task` runs whenever more than `cd` has gathered, and once more just before the end.
std::string AddTimeTask(ITimeTask& s, float lenth, std::function<void()> endtask, float cd, std::function<void()> task,
                        bool removeTaskInvoke);
// `onEnd` runs however the task ends, and is told whether its time was up.
std::string AddTimeTask(ITimeTask& s, float lenth, std::function<void(bool)> onEnd);

// Ids of tasks that have ended are ignored.
void RemovetimeTask(ITimeTask& s, const std::string& taskID);
void ResetTask(ITimeTask& s, const std::string& taskID);
void ChangeTaskRemainTime(ITimeTask& s, const std::string& taskID, float remainTime);
float CheckTaskRemainTime(const ITimeTask& s, const std::string& taskID);
float CheckTaskRemainTime(const std::string& taskID);

} // namespace SkillTimeEX

} // namespace Velmora

#include "skills/timing/SkillTimeTask.h"

namespace Velmora {

void SkillTimeTask::Effect() const
{
    // A copy, because the callback may stop this very task.
    if (const std::function<void()> tick = CDTask)
        tick();
}

void SkillTimeTask::TimeEnd() const
{
    Effect();
    if (EndTaskAction)
        EndTaskAction(true);
}

void SkillTimeTask::TaskRemoveTimeNotEnd() const
{
    if (EndTaskAction)
        EndTaskAction(false);
}

} // namespace Velmora

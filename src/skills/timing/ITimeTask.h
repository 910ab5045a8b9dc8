#pragma once

#include "shell/Prelude.h"

namespace Velmora {

// Whatever can own timer tasks: a skill, a skill node or a map scene. See SkillTimeEX.
class ITimeTask {
public:
    virtual ~ITimeTask() = default;

    // The ids of the tasks that it has started.
    OrderedSet<std::string> TaskDic;
};

} // namespace Velmora

#pragma once

#include "shell/Prelude.h"

namespace Velmora {

class Achievement;

// A new achievement of the kind that a table row's script names, or none.
Ref<Achievement> CreateAchievementKind(std::string_view script);

} // namespace Velmora

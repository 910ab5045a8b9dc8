#pragma once

#include "shell/Prelude.h"

namespace Velmora {

// What a locked character or difficulty shows in place of its own texts.
namespace LockedTexts {

inline constexpr const char* Unknown = "? ? ?";

// Says which achievement unlocks it.
std::string Condition(int32_t achievement);

} // namespace LockedTexts

} // namespace Velmora

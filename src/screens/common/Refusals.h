#pragma once

#include "shell/Prelude.h"

namespace Velmora {

// Tells the player in a toast why PlayerManager has refused a purchase or a reroll.
void ShowRefusal(const std::string& reason);

} // namespace Velmora

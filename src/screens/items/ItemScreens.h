#pragma once

#include "shell/Prelude.h"

namespace Velmora {

// What the three screens of skills and potions have in common.
namespace ItemScreens {

// Logs that the game has no skills to hand out, list or replace.
void ReportNoSkills();
void OpenInventory();

} // namespace ItemScreens

} // namespace Velmora

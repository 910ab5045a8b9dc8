#pragma once

#include "shell/Prelude.h"

namespace Velmora {

// What the screens between a level's end and the lobby have in common.
namespace RewardFlow {

// Whether the player is still owed an organ choice.
bool IsChoiceOwed();
// Offers the next owed choice, or opens the lobby when there is none.
void GoOn();
// Explains organs after the first level and their wiring after the second, once on each device.
void ShowTutorial();

} // namespace RewardFlow

} // namespace Velmora

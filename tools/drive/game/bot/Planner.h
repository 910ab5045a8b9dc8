#pragma once

#include "shell/Prelude.h"

namespace Velmora {
class SkillNode;
}

// Decides what to do with organs. It changes nothing.
namespace Drive::Planner {

// A loose organ goes into a slot, in place of whatever is there.
struct Graft {
    int brain = 0;
    Velmora::SkillNode* parent = nullptr;
    int slot = 0;
    Velmora::SkillNode* organ = nullptr;
    float gain = 0;
};

// The graft that adds most, within the capacity of the brains. A trigger is judged together with an effector to follow
// it. `offered` counts as if it were in the bag.
std::optional<Graft> BestGraft(Velmora::SkillNode* offered = nullptr);

// How much the bot wants an organ, to use at once or later.
float Desire(Velmora::SkillNode& organ);

// The loose organ that would be missed least, when the bag holds more than is worth keeping.
Velmora::SkillNode* Surplus();

// Whether the brains are so full that more room would be used.
bool IsShortOfCapacity();
// Whether the character's talents let a further brain work.
bool CanUseAnotherBrain();

} // namespace Drive::Planner

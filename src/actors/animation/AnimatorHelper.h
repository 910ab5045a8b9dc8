#pragma once

#include <string>

namespace Velmora {

class EntityState;

// A clip is named by its state's id, alone or followed by "_" and a direction.
namespace AnimatorHelper {

std::string GetStateAddDirectionName(const std::string& stateID, const std::string& direction);
std::string GetOverrideClipStateName(const std::string& name);
// The clip for the state's direction if its machine has one, else the plain one.
std::string GetStateAnimationClipName(const EntityState& state);

} // namespace AnimatorHelper
} // namespace Velmora

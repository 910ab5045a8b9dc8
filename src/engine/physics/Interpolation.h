#pragma once

#include "base/Vector2.h"

namespace Engine {

using namespace Base;

class SceneObject;

// Smooths what moves by fixed steps. Inside the steps an object stands at its true position; for the rest of the frame
// it stands part of the way along its last step. An object whose position is set by other means stays there.
namespace Interpolation {

// Moves an object to a world position as part of the running step.
void Move(SceneObject& object, Vector2 position);

// The loop's calls: before each step, and once a frame after the last, with the share of a step that is left over.
void BeginStep();
void Show(float share);

} // namespace Interpolation

} // namespace Engine

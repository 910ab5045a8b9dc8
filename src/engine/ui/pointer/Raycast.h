#pragma once

#include "base/Vector2.h"

#include <vector>

namespace Engine {

using namespace Base;

class Canvas;
class SceneObject;

// The interface objects under a screen point, front first, less what masks hide. Images, hit areas, controls and
// scroll views are hit; texts only when they ask to be. The pointers are good until the end of the frame.
std::vector<SceneObject*> RaycastInterface(Vector2 screenPoint);

// The same for one canvas and the canvases below it.
std::vector<SceneObject*> RaycastCanvas(Canvas& canvas, Vector2 screenPoint);

} // namespace Engine

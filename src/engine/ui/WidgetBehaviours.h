#pragma once

namespace Engine {

class BehaviourRegistry;

// Enters the engine's interface behaviours (rectangles, canvases, images, texts, controls, layouts) under the names
// that templates use.
void RegisterWidgetBehaviours(BehaviourRegistry& registry);

} // namespace Engine

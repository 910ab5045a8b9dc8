#pragma once

#include "base/Rect.h"

#include <optional>
#include <string>
#include <vector>

namespace Engine {
class SceneObject;
}

// What a player can see and reach. A canvas point is in units of a view 540 high, from its bottom left; a screen
// point is in pixels. Pointers to nodes are good until the next frame.
namespace Drive {

Base::Vector2 CanvasToScreen(Base::Vector2 canvasPoint);
// The node's rectangle in canvas points. A node without one has no size.
Base::Rect CanvasRectOf(Engine::SceneObject& node);

// A screen point at which a touch lands on the node, on something inside it or on the control that it is part of.
// None when it is covered, clipped or off the screen.
std::optional<Base::Vector2> ReachablePoint(Engine::SceneObject& node);

// The texts on and below the node, without their mark-up.
std::vector<std::string> TextsOf(Engine::SceneObject& node);

// The active nodes that handle a press, a click or a drag, whether or not a touch can get to them.
std::vector<Engine::SceneObject*> TouchTargets();

// A text or touch handler on the screen, and what a player would find amiss with it.
struct VisibleWidget {
    Engine::SceneObject* node = nullptr;
    Base::Rect rect; // Canvas points.
    std::string text;
    bool takesTouches = false; // It handles a press, a click or a drag.
    bool reachable = false;    // And a touch can get to it.
    bool overflows = false;
    bool lacksGlyphs = false;
};

// The active texts and touch handlers that are at least partly on the screen, in the order of the scene.
std::vector<VisibleWidget> VisibleWidgets();

// One line: path, rectangle, text and remarks.
std::string Describe(const VisibleWidget& widget);

} // namespace Drive

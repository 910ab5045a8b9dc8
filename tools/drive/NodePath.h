#pragma once

#include <string>
#include <string_view>

namespace Engine {
class SceneObject;
}

// A path names an active node: "Screen/Node". Each name is found at any depth below the one before, nearest first,
// and "[2]" stands for the third active child.
namespace Drive {

// None when no active node matches.
Engine::SceneObject* FindNode(std::string_view path);

// A short path that finds exactly this active node. It starts at the node's screen, where it has one.
std::string PathOf(Engine::SceneObject& node);

} // namespace Drive

#pragma once

#include "engine/animation/AnimationClip.h"
#include "engine/assets/Value.h"

#include <initializer_list>

namespace Engine {

// Reads a clip as docs/content.md describes it. `name` and `loop` hold unless the map gives its own; `foreignKeys` are
// the entries of the map that belong to somebody else.
Ref<AnimationClip> ReadClip(const Value& map, std::string name, bool loop,
                            std::initializer_list<std::string_view> foreignKeys = {});

} // namespace Engine

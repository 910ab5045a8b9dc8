#pragma once

#include <string_view>

namespace Engine {

// Implemented by behaviours on an animator's own object that answer the named events of its clips.
class AnimationEventListener {
public:
    // False when the name means nothing to this listener. An event that nobody knows is logged.
    virtual bool OnAnimationEvent(std::string_view name) = 0;

protected:
    ~AnimationEventListener() = default;
};

} // namespace Engine

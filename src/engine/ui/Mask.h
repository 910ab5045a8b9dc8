#pragma once

#include "engine/ui/Widget.h"

namespace Engine {

// Clips the picture and the pointer hits of everything below it to its upright rectangle.
class Mask final : public Widget {
public:
    Mask() : Widget(Role::Mask) {}
};

} // namespace Engine

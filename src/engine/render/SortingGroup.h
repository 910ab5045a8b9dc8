#pragma once

#include "engine/scene/Behaviour.h"

namespace Engine {

// Keeps the renderers of one figure together. Among figures of the same sorting layer and order, the one whose group
// stands lower on the screen is drawn in front, whole.
class SortingGroup final : public Behaviour {
public:
    void OnCreate() override;
};

} // namespace Engine

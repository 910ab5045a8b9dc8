#pragma once

#include "base/Rect.h"
#include "engine/scene/Behaviour.h"

#include <vector>

namespace Engine {

// Marks its object as floor or as an obstacle for the surfaces built from now on. The area is that of the object's
// tile layer or, without one, of its enabled colliders. An obstacle holds over a floor.
class NavModifier final : public Behaviour {
public:
    bool walkable = false;

    // In the world.
    std::vector<Rect> Areas() const;
    static std::vector<NavModifier*> Enabled();

    void Bind(Fields& fields) override;
    void OnCreate() override;
};

} // namespace Engine

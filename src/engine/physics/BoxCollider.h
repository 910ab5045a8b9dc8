#pragma once

#include "engine/physics/Collider.h"

namespace Engine {

// An upright box round its offset. On a turned object it is the upright box that holds the turned one.
class BoxCollider final : public Collider {
public:
    Vector2 size{1, 1};

    BoxCollider() : Collider(Form::Box) {}

    void Bind(Fields& fields) override;
};

} // namespace Engine

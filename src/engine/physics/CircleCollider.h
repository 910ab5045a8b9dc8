#pragma once

#include "engine/physics/Collider.h"

namespace Engine {

// A round collider. It grows with the larger of its object's two scales.
class CircleCollider final : public Collider {
public:
    float radius = 0.5f;

    CircleCollider() : Collider(Form::Circle) {}

    void Bind(Fields& fields) override;
};

} // namespace Engine

#pragma once

#include "engine/physics/BoxCollider.h"
#include "engine/physics/CircleCollider.h"

#include <algorithm>
#include <cmath>

namespace Engine {

// A circle grows with the larger of its object's two scales; a box on a turned object is the upright one round it.
inline Shape Collider::ShapeAt(const Affine& world) const
{
    switch (m_form) {
    case Form::Circle: {
        const float scale = std::sqrt(std::max(world.xAxis.SqrLength(), world.yAxis.SqrLength()));
        return {world.Point(offset), {}, static_cast<const CircleCollider&>(*this).radius * scale};
    }
    case Form::Box: {
        const Vector2 size = static_cast<const BoxCollider&>(*this).size;
        const Vector2 across = world.xAxis * (size.x / 2);
        const Vector2 up = world.yAxis * (size.y / 2);
        return {world.Point(offset), {std::abs(across.x) + std::abs(up.x), std::abs(across.y) + std::abs(up.y)}, 0};
    }
    }
    __builtin_unreachable(); // every form is named above, and the compiler says so when one is added
}

} // namespace Engine

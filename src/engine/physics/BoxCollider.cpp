#include "engine/physics/BoxCollider.h"

#include "engine/scene/Fields.h"
#include "engine/scene/SceneObject.h"

namespace Engine {

Shape BoxCollider::WorldShape() const
{
    const Affine& world = Owner().LocalToWorld();
    const Vector2 across = world.xAxis * (size.x / 2);
    const Vector2 up = world.yAxis * (size.y / 2);
    return {world.Point(offset), {std::abs(across.x) + std::abs(up.x), std::abs(across.y) + std::abs(up.y)}, 0};
}

void BoxCollider::Bind(Fields& fields)
{
    Collider::Bind(fields);
    fields.Optional("size", size);
}

} // namespace Engine

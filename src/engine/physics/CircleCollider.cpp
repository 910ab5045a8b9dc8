#include "engine/physics/CircleCollider.h"

#include "engine/scene/Fields.h"
#include "engine/scene/SceneObject.h"

namespace Engine {

Shape CircleCollider::WorldShape() const
{
    const Affine& world = Owner().LocalToWorld();
    const float scale = std::sqrt(std::max(world.xAxis.SqrLength(), world.yAxis.SqrLength()));
    return {world.Point(offset), {}, radius * scale};
}

void CircleCollider::Bind(Fields& fields)
{
    Collider::Bind(fields);
    fields.Optional("radius", radius);
}

} // namespace Engine

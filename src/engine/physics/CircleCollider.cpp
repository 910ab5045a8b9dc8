/*
 * Reads a circle's optional radius after the fields all colliders share.
 */
#include "engine/physics/CircleCollider.h"

#include "engine/scene/Fields.h"

namespace Engine {

void CircleCollider::Bind(Fields& fields)
{
    Collider::Bind(fields);
    fields.Optional("radius", radius);
}

} // namespace Engine

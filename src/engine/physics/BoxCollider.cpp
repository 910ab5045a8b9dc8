/*
 * Reads a box's optional size after the fields all colliders share.
 */
#include "engine/physics/BoxCollider.h"

#include "engine/scene/Fields.h"

namespace Engine {

void BoxCollider::Bind(Fields& fields)
{
    Collider::Bind(fields);
    fields.Optional("size", size);
}

} // namespace Engine

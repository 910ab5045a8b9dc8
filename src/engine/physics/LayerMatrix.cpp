/*
 * Gives the layers their numbers by the order of their names in the record, then marks each listed
 * pair as meeting.
 */
#include "engine/physics/LayerMatrix.h"

#include "engine/physics/Physics.h"
#include "engine/scene/Layers.h"

namespace Engine {

void ApplyLayerMatrix(const Value& record)
{
    int count = 0;
    for (const Value& name : record.At("numbered").Items()) {
        // A name that was numbered earlier, or that stands twice in the list, has a number other
        // than its place and fails here.
        if (Layers::Index(name.AsText()) != count++) {
            name.Fail(fmt::format("the layer \"{}\" already has another number", name.AsText()));
        }
    }

    const auto numberOf = [count](const Value& name) {
        const int layer = Layers::Index(name.AsText());
        // With three names numbered, 0 to 2 pass and 3 fails, so `meet` cannot bring in a further
        // layer.
        if (layer >= count) {
            name.Fail(fmt::format("the layer \"{}\" is not among the numbered ones", name.AsText()));
        }
        return layer;
    };
    for (const auto& [name, others] : record.At("meet").Entries()) {
        for (const Value& other : others.Items()) {
            Physics::SetLayersMeet(numberOf(others.WithText(name)), numberOf(other), true);
        }
    }
}

} // namespace Engine

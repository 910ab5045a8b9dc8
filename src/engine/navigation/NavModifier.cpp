/*
 * Keeps track of modifiers from their creation and hands surface builds the enabled ones, with the
 * rectangles that they cover. Whether one is enabled is asked at each call, so switching it needs
 * no bookkeeping here.
 */
#include "engine/navigation/NavModifier.h"

#include "engine/physics/Collider.h"
#include "engine/render/tiles/TileLayer.h"
#include "engine/scene/Fields.h"
#include "engine/scene/SceneObject.h"

namespace Engine {

namespace {

std::vector<Weak<NavModifier>> created;

} // namespace

void NavModifier::Bind(Fields& fields)
{
    Behaviour::Bind(fields);
    fields.Optional("walkable", walkable);
}

void NavModifier::OnCreate()
{
    // Entries of destroyed modifiers read as null and may stay until the next creation, so
    // `Enabled` has to test for them.
    std::erase_if(created, [](const NavModifier* modifier) { return !modifier; });
    created.emplace_back(this);
}

std::vector<NavModifier*> NavModifier::Enabled()
{
    std::vector<NavModifier*> enabled;
    for (NavModifier* modifier : created) {
        if (modifier && modifier->IsActiveAndEnabled()) {
            enabled.push_back(modifier);
        }
    }
    return enabled;
}

std::vector<Rect> NavModifier::Areas() const
{
    if (const auto* tiles = Owner().Get<TileLayer>()) {
        return tiles->CoveredAreas();
    }
    std::vector<Rect> areas;
    for (const auto& behaviour : Owner().Behaviours()) {
        if (const auto* collider = behaviour->As<Collider>(); collider && collider->IsActiveAndEnabled()) {
            // The box round a collider counts, whatever its shape.
            areas.push_back(collider->Bounds());
        }
    }
    return areas;
}

} // namespace Engine

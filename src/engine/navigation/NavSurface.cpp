/*
 * Builds navigation meshes on another thread and picks the one that agents of a type walk on.
 * Enabling a surface puts it first in a shared list, `Build` gathers the areas of its room and
 * starts the work, and `ActiveMesh` collects the result. A surface must have been enabled before
 * `Build`, or its room is not recognised.
 */
#include "engine/navigation/NavSurface.h"

#include "engine/navigation/NavAgentType.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavModifier.h"
#include "engine/scene/Fields.h"
#include "engine/scene/SceneObject.h"

#include <algorithm>

namespace Engine {

namespace {

// Every surface that has been enabled, the latest first.
std::vector<Weak<NavSurface>> surfaces;

// The nearest object at or above this one that carries a surface as its child; none outside all rooms.
const SceneObject* RoomOf(const SceneObject* object)
{
    const auto isRoom = [&](const NavSurface* surface) { return surface && surface->Owner().Parent() == object; };
    while (object && std::ranges::none_of(surfaces, isRoom)) {
        object = object->Parent();
    }
    return object;
}

} // namespace

NavSurface::NavSurface() = default;
NavSurface::~NavSurface() = default;

void NavSurface::Bind(Fields& fields)
{
    Behaviour::Bind(fields);
    fields.Optional("agentType", agentType);
}

void NavSurface::OnEnable()
{
    std::erase_if(surfaces, [this](const NavSurface* surface) { return !surface || surface == this; });
    surfaces.emplace(surfaces.begin(), this);
}

void NavSurface::Build()
{
    std::vector<Rect> floors;
    std::vector<Rect> obstacles;
    for (const NavModifier* modifier : NavModifier::Enabled()) {
        if (const SceneObject* room = RoomOf(&modifier->Owner()); !room || room == Owner().Parent()) {
            std::ranges::copy(modifier->Areas(), std::back_inserter(modifier->walkable ? floors : obstacles));
        }
    }
    // The rectangles are copied, so the thread touches no scene object. Building again before the
    // last result was collected waits for that work and drops it.
    m_building = std::async(std::launch::async, [floors, obstacles, radius = NavAgentTypes.at(agentType).radius] {
        return std::make_unique<NavMesh>(floors, obstacles, radius);
    });
}

NavMesh* NavSurface::ActiveMesh(int agentType)
{
    for (NavSurface* surface : surfaces) {
        if (!surface || surface->agentType != agentType || !surface->IsActiveAndEnabled()) {
            continue;
        }
        if (surface->m_building.valid()) {
            // Waits if the build is still running. `get` empties the future, so each build is
            // collected once, and pointers to the surface's previous mesh end here.
            surface->m_mesh = surface->m_building.get();
        }
        if (surface->m_mesh) {
            return surface->m_mesh.get();
        }
    }
    return nullptr;
}

} // namespace Engine

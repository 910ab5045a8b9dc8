#pragma once

#include "engine/scene/Behaviour.h"

#include <future>
#include <memory>

namespace Engine {

class NavMesh;

// Where agents of one type can walk. It belongs to the room that is its object's parent, and counts only while it is
// active. It is empty until built.
class NavSurface final : public Behaviour {
public:
    // An id of `NavAgentTypes`.
    int agentType = 0;

    // Meshes the floors less the obstacles: the enabled modifiers, except those inside another surface's room. That
    // takes tens of milliseconds on another thread; the first agent that needs the mesh waits for it, so the game never
    // sees the difference. Agents keep their places and destinations.
    void Build();

    // The mesh that agents of a type walk on now: that of the surface enabled last. Good until the next build.
    static NavMesh* ActiveMesh(int agentType);

    void Bind(Fields& fields) override;
    void OnEnable() override;

    NavSurface();
    ~NavSurface() override;

private:
    std::unique_ptr<NavMesh> m_mesh;
    std::future<std::unique_ptr<NavMesh>> m_building;
};

} // namespace Engine

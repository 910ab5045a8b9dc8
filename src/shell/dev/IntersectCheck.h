#pragma once

#include "engine/render/SpriteRenderer.h"
#include "shell/dev/GeometryDrawers.h"

namespace Velmora {

// Turns a sprite green while a drawn sector and a drawn circle meet, and red while they do not.
class IntersectCheck final : public Behaviour {
public:
    // By separating axes; touching counts. The sector must be convex: a half angle above 90 degrees gives false.
    static bool CheckSectorDiskIntersect(Vector2 cop, float cradius, Vector2 sop, float sradius, float halfAngle,
                                         Vector2 sdir);

    Ref<SectorDrawer> SD;
    Ref<CircleDrawer> CD;
    Ref<SpriteRenderer> SR;

    void Bind(Fields& fields) override;
    void OnFrame() override;
};

} // namespace Velmora

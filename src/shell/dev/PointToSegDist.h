#pragma once

#include "engine/render/LineRenderer.h"
#include "engine/ui/Text.h"
#include "shell/Prelude.h"

namespace Velmora {

// Draws the segment from PointA to PointB and shows how far Point is from it.
class PointToSegDist final : public Behaviour {
public:
    // From (x, y) to the segment between (x1, y1) and (x2, y2).
    static double Dist(double x, double y, double x1, double y1, double x2, double y2);

    Ref<Engine::LineRenderer> LineRenderer;
    Ref<SceneObject> Point, PointA, PointB;
    Ref<Engine::Text> Text;

    void Bind(Fields& fields) override;
    void OnFrame() override;
};

} // namespace Velmora

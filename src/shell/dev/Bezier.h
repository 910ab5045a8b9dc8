#pragma once

#include "engine/render/LineRenderer.h"
#include "shell/Prelude.h"

namespace Velmora {

// Redraws a cubic curve every frame, for trying out its shape in a scene of one's own.
class Bezier final : public Behaviour {
public:
    Ref<SceneObject> StartPoint, ControlPoint_0, ControlPoint_1, EndPoint;
    // The object's own when none is given.
    Ref<LineRenderer> lineRenderer;
    int segmentNum = 20;

    void Bind(Fields& fields) override;
    void OnStart() override;
    void OnFrame() override;
};

} // namespace Velmora

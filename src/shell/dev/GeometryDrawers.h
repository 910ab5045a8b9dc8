#pragma once

#include "engine/render/LineRenderer.h"
#include "shell/Prelude.h"

// Outlines for trying out geometry in a scene of one's own. Each redraws its lines every frame; angles are degrees.
namespace Velmora {

// Steps by whole degrees, so the circle closes only when Count divides 360.
class CircleDrawer final : public Behaviour {
public:
    float Radius = 0;
    int Count = 30;
    Ref<Engine::LineRenderer> LineRenderer;

    void Bind(Fields& fields) override;
    void OnFrame() override;
};

class SectorDrawer final : public Behaviour {
public:
    // The apex.
    Ref<SceneObject> Point;
    float Radius = 0;
    float Rotate = 0;
    float HalfAngel = 0;
    // Points on the arc between its ends.
    int Count = 0;
    // The two edges and the arc.
    Ref<LineRenderer> LineA, LineB, LineC;
    // As last drawn: the edges and the unit axis, from the apex.
    Vector2 PA, PB, Dir;

    void Bind(Fields& fields) override;
    void OnFrame() override;
};

// Spans the upright rectangle between A and C, and moves B and D to its other corners.
class RectangleDrawer final : public Behaviour {
public:
    Ref<SceneObject> A, B, C, D;
    Ref<LineRenderer> LineAB, LineBC, LineCD, LineDA;

    void Bind(Fields& fields) override;
    void OnFrame() override;
};

} // namespace Velmora

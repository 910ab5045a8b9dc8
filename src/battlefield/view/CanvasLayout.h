#pragma once

#include "shell/Prelude.h"

namespace Engine {
class Canvas;
class RectTransform;
} // namespace Engine

namespace Velmora {

// Fits an interface to the screen as Camera2D fits the battle: between 16:9 and 7:3 its rectangle fills the canvas, and
// beyond those it keeps the nearer one's size. It also tells the canvas above it which side to match.
class CanvasLayout final : public Behaviour {
public:
    // Canvas units.
    static constexpr float standardWidth = 960;
    static constexpr float maxWidth = 1260;
    static constexpr float standardHeight = 540;

    void Bind(Fields& fields) override;
    void OnCreate() override;
    void OnFrame() override;

private:
    Weak<RectTransform> Rect; // its own, unless the template names another
    Weak<Engine::Canvas> Canvas;
};

} // namespace Velmora

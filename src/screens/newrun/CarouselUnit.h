#pragma once

#include "ui/UIContent.h"

namespace Engine {
class Tween;
}

namespace Velmora {

// A tile that can slide along a carousel. One that has to wrap round goes by way of the view's far edge.
class CarouselUnit : public UIContent {
public:
    // Seconds that a move takes.
    virtual float duration() const = 0;

    void SetPosition(float x);
    void MoveLeftTo(float x) { MoveTo(x, true); }
    void MoveRightTo(float x) { MoveTo(x, false); }

protected:
    // How far from the middle a wrapping tile turns.
    virtual float EdgeDistance() const { return viewWidth * 0.5f; }
    // Called as the tile sets off for the far edge, and again when it is there.
    virtual void OnCrossing(bool /*crossing*/) {}

    float viewWidth = 0;
    float nextX = 0; // where the last move ends

private:
    void MoveTo(float x, bool left);
    void Slide(float x, float seconds, std::function<void()> then = {});

    Ref<Tween> curTween;
};

} // namespace Velmora

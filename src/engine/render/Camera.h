#pragma once

#include "base/Color.h"
#include "base/Rect.h"
#include "engine/render/Bitmap.h"
#include "engine/scene/Behaviour.h"

namespace Engine {

// An upright orthographic view, centred on its owner. The screen outside its viewport is black. Screen points are
// pixels from the bottom left; viewport points run from (0, 0) to (1, 1) across the viewport.
class Camera final : public Behaviour {
public:
    // The camera that was enabled last, or none.
    static Camera* Main();

    // Half the height of the view, in world units.
    float orthographicSize = 5;
    // The share of the screen that it draws to, from the bottom left.
    Rect viewport{0, 0, 1, 1};
    Color background{0, 0, 0, 1};

    // The viewport in screen coordinates, on whole pixels.
    Rect ScreenRect() const;
    float Aspect() const;
    float PixelsPerUnit() const;
    // The part of the world that it shows.
    Rect View() const;

    Vector2 WorldToScreenPoint(Vector2 world) const;
    Vector2 ScreenToWorldPoint(Vector2 screen) const;
    Vector2 WorldToViewportPoint(Vector2 world) const;

    void Bind(Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace Engine

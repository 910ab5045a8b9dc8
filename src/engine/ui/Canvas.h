#pragma once

#include "engine/render/Renderer.h"
#include "engine/ui/RectTransform.h"

#include <vector>

namespace Engine {

enum class CanvasSpace : int32_t { Camera, World };

// Draws the graphics below it as one item of the scene's sort, and offers them to pointers in the same order. A
// canvas further down has its own sorting layer and order, but still obeys the groups and masks above it.
//
// A root canvas in camera space covers the main camera's view and follows it. It is scaled so that the reference
// size fits the view's width or height: at 540 units for a view of 16.875, that is 32 units to the world unit.
class Canvas final : public Renderer {
public:
    // At the reference size. Sprites take their size in canvas units from it.
    static constexpr float UnitsPerWorldUnit = 32;

    // The enabled canvases, in the order in which they were enabled.
    static const std::vector<Ref<Canvas>>& Active();

    CanvasSpace space = CanvasSpace::Camera;
    Vector2 referenceSize{960, 540};

    // 0 keeps the reference width, 1 the reference height.
    void SetMatchWidthOrHeight(float match);

    RectTransform& RectTrans() const;
    // The outermost canvas above this one, or itself.
    Canvas& RootCanvas();
    // Brings a root canvas's place and size up to date with the camera. The loop does so twice a frame.
    void FollowCamera();

    void Draw(DrawList& list) override;
    void Bind(Fields& fields) override;
    void OnBuilt() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    float m_match = 1;
};

} // namespace Engine

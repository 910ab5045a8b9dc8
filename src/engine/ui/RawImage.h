#pragma once

#include "engine/ui/Graphic.h"

namespace Engine {

class Sprite;

// A window onto an endlessly repeating picture, for backgrounds that scroll.
class RawImage final : public Graphic {
public:
    RawImage();
    ~RawImage() override;

    Ref<Sprite> texture;
    // In repeats of the picture, y up.
    Rect uvRect{0, 0, 1, 1};
    // Repeats the picture at its own size, whatever the window's width and height.
    bool tiled = false;

    // The size of one repeat as it was drawn, in canvas units; zero without a texture.
    Vector2 TextureSize() const;

    void Paint(const Painter& painter) override;
    void Bind(Fields& fields) override;
};

} // namespace Engine

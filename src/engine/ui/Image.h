#pragma once

#include "engine/ui/Graphic.h"

namespace Engine {

class Sprite;

// Which part of an image shows while its fill amount is below 1: the part that starts at the named edge, or a
// sector that starts at the top.
enum class FillMethod : int32_t { Left, Right, Bottom, Top, Clockwise, CounterClockwise };

// A sprite stretched over the rectangle; one with borders keeps its corners. Without a sprite it is a plain block of
// colour if its template gave it a colour and no sprite, and otherwise nothing: a slot whose icon has not arrived.
class Image final : public Graphic {
public:
    Image();
    ~Image() override;

    Ref<Sprite> sprite;
    float fillAmount = 1;
    FillMethod fillMethod = FillMethod::Left;
    bool preserveAspect = false;
    // Scales the borders of a nine-slice sprite.
    float borderScale = 1;
    // From 0, which covers what is behind, to 1, which only adds light to it.
    float glow = 0;

    void Paint(const Painter& painter) override;
    void Bind(Fields& fields) override;

private:
    bool m_solid = false;
};

} // namespace Engine

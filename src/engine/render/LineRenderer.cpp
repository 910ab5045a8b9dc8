/*
 * Draws one quad for each stretch between neighbouring points that do not coincide. The material,
 * if there is one, supplies the tint, the glow, the current picture and how far it has scrolled.
 */
#include "engine/render/LineRenderer.h"

#include "engine/render/DrawList.h"
#include "engine/scene/Fields.h"

namespace Engine {

void LineRenderer::Bind(Fields& fields)
{
    Renderer::Bind(fields);
    fields.Optional("positions", positions);
    fields.Optional("useWorldSpace", useWorldSpace);
    fields.Optional("width", width);
    fields.Optional("color", color);
    fields.Optional("material", material);
}

void LineRenderer::Draw(DrawList& list)
{
    if (positions.size() < 2 || width <= 0)
        return;

    const Material* look = material.Get();
    const Sprite* picture = look ? look->CurrentFrame() : nullptr;
    const Tint tint = look ? Tint(color * look->tint, look->glow) : Tint(color);
    // A picture of 64 by 16 pixels on a ribbon 0.5 wide is 2 units long.
    const float pictureLength = picture ? width * picture->PixelWidth() / picture->PixelHeight() : 1;
    // The unit square leaves a point as it is, so both cases go through At.
    const Quad space = useWorldSpace ? Quad::Of({0, 0, 1, 1}) : OwnSpace();

    // In picture lengths, so that the pattern runs on round a bend.
    float travelled = look ? -look->CurrentScroll() : 0;
    Vector2 start = space.At(positions[0].x, positions[0].y);
    for (size_t i = 1; i < positions.size(); ++i) {
        const Vector2 end = space.At(positions[i].x, positions[i].y);
        const Vector2 along = end - start;
        const float length = along.Length();
        // Coinciding points have no direction, and the division below would be by zero.
        if (length == 0)
            continue;

        const Vector2 across = along.Perpendicular() * (width / length);
        // Moved back by half the width, so that the points run along the ribbon's middle.
        const Quad quad{start - across * 0.5f, along, across};
        if (picture)
            list.AddRepeated(*picture, quad, tint, {travelled, 0, length / pictureLength, 1});
        else
            list.AddSolid(quad, tint);
        travelled += length / pictureLength;
        start = end;
    }
}

} // namespace Engine

/*
 * Draws a window of a repeating texture, whose number of repeats comes from uvRect or, when tiled,
 * from the size of the rectangle.
 */
#include "engine/ui/RawImage.h"

#include "engine/render/DrawList.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Painter.h"

namespace Engine {

RawImage::RawImage() = default;
RawImage::~RawImage() = default;

Vector2 RawImage::TextureSize() const
{
    return texture ? texture->Size() * Canvas::UnitsPerWorldUnit : Vector2();
}

void RawImage::Paint(const Painter& painter)
{
    if (!texture)
        return;
    const Rect area = RectTrans().LocalRect();
    Rect window = uvRect;
    // Only the width and height are replaced, so uvRect's x and y still scroll the picture. An
    // area 320 wide over a texture 128 wide shows 2.5 repeats.
    if (tiled) {
        window.width = area.width / TextureSize().x;
        window.height = area.height / TextureSize().y;
    }
    painter.list.AddRepeated(*texture, painter.Place(area), color * painter.tint, window);
}

void RawImage::Bind(Fields& fields)
{
    Graphic::Bind(fields);
    fields.Optional("texture", texture);
    fields.Optional("window", uvRect);
    fields.Optional("tiled", tiled);
}

} // namespace Engine

#pragma once

#include "base/Rect.h"
#include "base/Vector2.h"
#include "engine/assets/Asset.h"
#include "engine/render/Texture.h"

#include <optional>

namespace Engine {

// The widths of a nine-slice sprite's fixed edges, in the sprite's pixels.
struct SpriteBorder {
    float left = 0;
    float bottom = 0;
    float right = 0;
    float top = 0;
};

// A picture on a shared page, with the size and the pivot that it has in the world.
class Sprite final : public Asset {
public:
    Sprite(Ref<Texture> page, PixelRect block);

    // What drawing reads comes first, together in one line of memory: sprites are drawn by the thousand, each from any
    // of hundreds of sprites, and few of those are still near from the last time that one was drawn.

    // From (0, 0) at the bottom left to (1, 1) at the top right.
    Vector2 pivot{0.5f, 0.5f};
    // Pixels to one world unit. A canvas unit is 1/32 of that.
    float pixelsPerUnit = 64;

private:
    Vector2 m_pixelSize;
    Rect m_uv;
    std::optional<Rect> m_silhouetteUv;
    Ref<Texture> m_page;

public:
    // The file's stem, which is also the name that an atlas knows the sprite by.
    std::string name;
    SpriteBorder border;

    float PixelWidth() const { return m_pixelSize.x; }
    float PixelHeight() const { return m_pixelSize.y; }
    // In world units.
    Vector2 Size() const { return {m_pixelSize.x / pixelsPerUnit, m_pixelSize.y / pixelsPerUnit}; }
    // In world units, with the pivot at the origin.
    Rect Bounds() const
    {
        const Vector2 size = Size();
        return {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
    }

    Texture& Page() const { return *m_page; }
    // Texture coordinates: x and y of the top left corner, then the extent.
    const Rect& Uv() const { return m_uv; }

    // The same shape in plain white, on the same page. Only sprites that can flash or freeze are baked with one.
    const std::optional<Rect>& SilhouetteUv() const { return m_silhouetteUv; }
    void SetSilhouette(PixelRect block);
};

} // namespace Engine

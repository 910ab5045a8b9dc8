#include "engine/render/Sprite.h"

#include <utility>

namespace Engine {

Sprite::Sprite(Ref<Texture> page, PixelRect block)
    : m_page(std::move(page)),
      m_pixelSize{static_cast<float>(block.width), static_cast<float>(block.height)},
      m_uv(m_page->UvOf(block))
{
}

Rect Sprite::Bounds() const
{
    const Vector2 size = Size();
    return {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
}

void Sprite::SetSilhouette(PixelRect block)
{
    m_silhouetteUv = m_page->UvOf(block);
}

} // namespace Engine

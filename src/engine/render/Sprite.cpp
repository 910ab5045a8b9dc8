/*
 * Ties a sprite to its page through texture coordinates.
 */
#include "engine/render/Sprite.h"

#include <utility>

namespace Engine {

// m_uv must stay declared before m_page, which moves the page away.
Sprite::Sprite(Ref<Texture> page, PixelRect block)
    : m_pixelSize{static_cast<float>(block.width), static_cast<float>(block.height)},
      m_uv(page->UvOf(block)),
      m_page(std::move(page))
{
}

void Sprite::SetSilhouette(PixelRect block)
{
    m_silhouetteUv = m_page->UvOf(block);
}

} // namespace Engine

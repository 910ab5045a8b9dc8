/*
 * Holds a page's size and pixels, and merges the painted blocks into one rectangle until
 * TakePainted hands it over and starts afresh.
 */
#include "engine/render/Texture.h"

#include <algorithm>
#include <utility>

namespace Engine {

Texture::Texture(std::string file, int width, int height) : m_file(std::move(file)), m_width(width), m_height(height) {}

Texture::Texture(Bitmap pixels) : m_width(pixels.width), m_height(pixels.height), m_pixels(std::move(pixels)) {}

Bitmap& Texture::Paint(const PixelRect& block)
{
    // Zero width means that nothing is pending. Merging with that empty rectangle would stretch
    // the bounds to its corner.
    if (m_painted.width == 0) {
        m_painted = block;
        return m_pixels;
    }
    // Blocks at x 10 and x 40, each 8 wide, become x 10 with width 38, the gap included.
    const int left = std::min(m_painted.x, block.x);
    const int top = std::min(m_painted.y, block.y);
    const int right = std::max(m_painted.x + m_painted.width, block.x + block.width);
    const int bottom = std::max(m_painted.y + m_painted.height, block.y + block.height);
    m_painted = {left, top, right - left, bottom - top};
    return m_pixels;
}

PixelRect Texture::TakePainted()
{
    return std::exchange(m_painted, {});
}

Rect Texture::UvOf(const PixelRect& block) const
{
    const auto width = static_cast<float>(m_width);
    const auto height = static_cast<float>(m_height);
    return {static_cast<float>(block.x) / width, static_cast<float>(block.y) / height,
            static_cast<float>(block.width) / width, static_cast<float>(block.height) / height};
}

} // namespace Engine

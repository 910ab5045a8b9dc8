/*
 * Owns a cairo surface and its context, lends the context out for drawing and copies the finished
 * pixels into a Bitmap.
 */
#include "bake/art/Canvas.h"

#include "base/Error.h"

namespace Bake {

Canvas::Canvas(int width, int height)
    : m_surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height)), m_context(cairo_create(m_surface))
{
}

Canvas::~Canvas()
{
    cairo_destroy(m_context);
    cairo_surface_destroy(m_surface);
}

Engine::Bitmap Canvas::ToBitmap() const
{
    // A context stays in its first error, and one created on a failed surface starts in error, so
    // this single test covers the constructor and all drawing.
    if (const cairo_status_t status = cairo_status(m_context); status != CAIRO_STATUS_SUCCESS)
        Base::Fail("cannot draw a picture: {}", cairo_status_to_string(status));
    cairo_surface_flush(m_surface);

    // Cairo's pixels are premultiplied too, and rows of four-byte pixels need no padding.
    Engine::Bitmap bitmap(cairo_image_surface_get_width(m_surface), cairo_image_surface_get_height(m_surface));
    const auto* argb = reinterpret_cast<const uint32_t*>(cairo_image_surface_get_data(m_surface));
    // Each pixel is one number with alpha at the top: 0x80402010 becomes red 0x40, green 0x20,
    // blue 0x10 and alpha 0x80.
    for (Engine::Rgba& pixel : bitmap.pixels) {
        const uint32_t value = *argb++;
        pixel = {static_cast<uint8_t>(value >> 16), static_cast<uint8_t>(value >> 8), static_cast<uint8_t>(value),
                 static_cast<uint8_t>(value >> 24)};
    }
    return bitmap;
}

} // namespace Bake

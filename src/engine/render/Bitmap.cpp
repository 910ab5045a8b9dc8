/*
 * Encodes and decodes pictures in memory with libpng's simplified interface, always as four bytes
 * to a pixel. What libpng refuses goes to Base::Fail with its message.
 */
#include "engine/render/Bitmap.h"

#include "base/Error.h"

#include <png.h>

namespace Engine {

// The cast comes before the product, which could otherwise overflow an int.
Bitmap::Bitmap(int columns, int rows, Rgba fill)
    : width(columns), height(rows), pixels(static_cast<size_t>(columns) * rows, fill)
{
}

std::string Bitmap::ToPng() const
{
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(width);
    image.height = static_cast<png_uint_32>(height);
    image.format = PNG_FORMAT_RGBA;
    image.flags = PNG_IMAGE_FLAG_FAST;

    // This is only an upper bound. The write puts the true size in its place, and the resize then
    // cuts off the rest.
    png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(image);
    std::string bytes(size, '\0');
    if (!png_image_write_to_memory(&image, bytes.data(), &size, 0, pixels.data(), 0, nullptr))
        Base::Fail("cannot encode a picture: {}", image.message);
    bytes.resize(size);
    return bytes;
}

Bitmap Bitmap::FromPng(const std::string& bytes)
{
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&image, bytes.data(), bytes.size()))
        Base::Fail("cannot read a picture: {}", image.message);

    // The first call fills in the file's own format. Asking for RGBA before the second makes
    // libpng convert, so that the pixels fit the buffer.
    image.format = PNG_FORMAT_RGBA;
    Bitmap bitmap(static_cast<int>(image.width), static_cast<int>(image.height));
    if (!png_image_finish_read(&image, nullptr, bitmap.pixels.data(), 0, nullptr))
        Base::Fail("cannot read a picture: {}", image.message);
    return bitmap;
}

} // namespace Engine

/*
 * Draws a sprite's svg text with librsvg, stretched over a canvas of the sprite's size.
 */
#include "bake/art/SpriteSource.h"

#include "bake/art/Canvas.h"
#include "base/Error.h"

#include <librsvg/rsvg.h>

#include <memory>

namespace Bake {

Engine::Bitmap Rasterise(const SpriteSource& source)
{
    GError* error = nullptr;
    const std::unique_ptr<RsvgHandle, decltype(&g_object_unref)> document(
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(source.svg.data()), source.svg.size(), &error),
        g_object_unref);

    const Canvas canvas(source.width, source.height);
    const RsvgRectangle whole{0, 0, static_cast<double>(source.width), static_cast<double>(source.height)};
    // Parsing and drawing failures end up here together. The error may still be null, hence the
    // fallback text, and its message is copied before g_clear_error frees it.
    if (!document || !rsvg_handle_render_document(document.get(), canvas.Context(), &whole, &error)) {
        const std::string reason = error ? error->message : "it cannot be drawn";
        g_clear_error(&error);
        Base::Fail("{}: {}", source.place, reason);
    }
    return canvas.ToBitmap();
}

} // namespace Bake

#pragma once

#include "engine/render/Bitmap.h"

#include <cairo.h>

namespace Bake {

// A clear picture that cairo draws on.
class Canvas {
public:
    Canvas(int width, int height);
    ~Canvas();
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    cairo_t* Context() const { return m_context; }
    Engine::Bitmap ToBitmap() const;

private:
    cairo_surface_t* m_surface;
    cairo_t* m_context;
};

} // namespace Bake

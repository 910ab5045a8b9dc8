#pragma once

#include "base/Object.h"
#include "base/Rect.h"
#include "engine/render/Bitmap.h"

#include <string>

namespace Engine {

using namespace Base;

// A page of pixels that the backend copies to the graphics device when it is first drawn. A baked page names its
// file, which is never read in a run that shows nothing; a painted page (glyphs) keeps its pixels here.
class Texture final : public Object {
public:
    Texture(std::string file, int width, int height);
    explicit Texture(Bitmap pixels);

    int Width() const { return m_width; }
    int Height() const { return m_height; }
    // The texture coordinates of a block.
    Rect UvOf(const PixelRect& block) const;

    // Empty for a painted page.
    const std::string& File() const { return m_file; }
    const Bitmap& Pixels() const { return m_pixels; }

    // Gives access to a painted page and notes that the block must be copied to the device again.
    Bitmap& Paint(const PixelRect& block);
    // The bounds of everything painted since the last call; of zero size when nothing was.
    PixelRect TakePainted();

private:
    std::string m_file;
    int m_width;
    int m_height;
    Bitmap m_pixels;
    PixelRect m_painted;
};

} // namespace Engine

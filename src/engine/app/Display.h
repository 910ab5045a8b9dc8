#pragma once

#include "base/Vector2.h"
#include "engine/render/Bitmap.h"

#include <string>

namespace Engine {

using namespace Base;

// What the application needs of whatever shows it: a window, or the stand-in of a run without one.
class Display {
public:
    virtual ~Display() = default;

    virtual Vector2Int NativeSize() const = 0;
    // Screen::Size follows before this returns.
    virtual void SetResolution(Vector2Int size, bool fullScreen) = 0;
    virtual void SetVSync(bool /*on*/) {}
    // The loop's turn for drawing.
    virtual void Present() {}
    // The scene as it stands now.
    virtual Bitmap Capture() = 0;
    virtual void OpenUrl(const std::string& /*url*/) {}
};

} // namespace Engine

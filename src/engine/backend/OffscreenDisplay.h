#pragma once

#include "engine/app/Display.h"
#include "engine/render/ScenePainter.h"

namespace Engine {

// The application's display in a run without a window, for as long as it lives. It draws nothing until a picture is
// asked for, and opens no web address.
class OffscreenDisplay final : public Display {
public:
    // The size of the screen that it stands for.
    explicit OffscreenDisplay(Vector2Int size);
    ~OffscreenDisplay() override;

    // As if the user had dragged the window to that size.
    void Resize(Vector2Int size);

    Vector2Int NativeSize() const override { return m_nativeSize; }
    void SetResolution(Vector2Int size, bool fullScreen) override;
    Bitmap Capture() override;

private:
    Vector2Int m_nativeSize;
    ScenePainter m_painter;
};

} // namespace Engine

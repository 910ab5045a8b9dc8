#include "engine/backend/OffscreenDisplay.h"

#include "engine/app/Application.h"
#include "engine/backend/GraphicsDevice.h"
#include "engine/backend/VideoSession.h"
#include "engine/render/Screen.h"

namespace Engine {
namespace {

struct Device {
    // Captures go to a texture of their own, so the window only carries the OpenGL context.
    VideoSession video{VideoSession::Kind::Offscreen, "", {16, 16}};
    GraphicsDevice graphics{video.Handle()};
};

} // namespace

OffscreenDisplay::OffscreenDisplay(Vector2Int size) : m_nativeSize(size)
{
    Screen::SetSize(size);
    Application::I().SetDisplay(this);
}

OffscreenDisplay::~OffscreenDisplay()
{
    Application::I().SetDisplay(nullptr);
}

void OffscreenDisplay::Resize(Vector2Int size)
{
    m_nativeSize = size;
    Screen::SetSize(size);
    Application::I().OnScreenResized();
}

void OffscreenDisplay::SetResolution(Vector2Int size, bool fullScreen)
{
    Screen::SetSize(fullScreen ? m_nativeSize : size);
}

Bitmap OffscreenDisplay::Capture()
{
    // Kept for the process: an OpenGL driver that is unloaded leaves memory behind, which a leak check would report.
    static Device& device = *new Device;
    return device.graphics.Capture(m_painter.Paint(), Screen::Size());
}

} // namespace Engine

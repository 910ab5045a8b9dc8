#pragma once

#include "engine/app/Display.h"
#include "engine/backend/FramePacer.h"
#include "engine/backend/GraphicsDevice.h"
#include "engine/backend/InputPump.h"
#include "engine/backend/VideoSession.h"
#include "engine/render/ScenePainter.h"

namespace Engine {

// The real window, and the application's display for as long as it lives. Closing it, SIGINT and SIGTERM all ask the
// application to quit. The constructor throws when there is no display.
class Window final : public Display {
public:
    Window(const std::string& title, Vector2Int size);
    ~Window() override;

    // Runs frames on the real clock until the application is asked to quit. The quit hooks are the caller's to run.
    void Run();

    // For a caller with a clock of its own: one of these before each frame, which then draws into the window.
    void PumpEvents();
    // Holds the application's frame rate and returns the seconds since the last call.
    float WaitForFrame();

    Vector2Int NativeSize() const override;
    void SetResolution(Vector2Int size, bool fullScreen) override;
    void SetVSync(bool on) override;
    void Present() override;
    Bitmap Capture() override;
    void OpenUrl(const std::string& url) override;

private:
    // Returns whether the size has changed.
    bool AdoptOutputSize();
    int DisplayRate() const;

    VideoSession m_video;
    GraphicsDevice m_graphics;
    InputPump m_input;
    ScenePainter m_painter;
    FramePacer m_pacer;
    bool m_pagesRequested = false;
    bool m_vSync = false;
};

} // namespace Engine

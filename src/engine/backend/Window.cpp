/*
 * Drives the game from a real SDL window. Run repeats three steps: wait for the frame's time, pump
 * events, run one frame. Events go to the input queue first, and some then also become quit, focus
 * or resize notices. A signal handler only raises a flag, which the next pump turns into a quit
 * request. The output size is kept in Screen, and a resize is found by comparing Screen before and
 * after an update.
 */
#include "engine/backend/Window.h"

#include "base/Error.h"
#include "base/Log.h"
#include "engine/Loop.h"
#include "engine/app/Application.h"
#include "engine/assets/AssetStore.h"
#include "engine/input/Input.h"
#include "engine/render/RenderContent.h"
#include "engine/render/Screen.h"
#include "engine/scene/Scene.h"

#include <SDL.h>

#include <algorithm>
#include <csignal>

namespace Engine {
namespace {

constexpr Vector2Int SmallestSize{480, 270};
constexpr int FallbackRate = 60;

// A handler may interrupt any instruction, so it writes nothing but this type. The flag is never
// lowered: after a signal, each PumpEvents asks to quit again.
volatile std::sig_atomic_t g_signalled = 0;

void OnSignal(int number)
{
    g_signalled = 1;
    // A second signal ends a game that has hung.
    std::signal(number, SIG_DFL);
}

// SDL's own handlers are turned off by a hint in VideoSession, so these two registrations are not
// competing with them.
void HandleSignals(void (*handler)(int))
{
    std::signal(SIGINT, handler);
    std::signal(SIGTERM, handler);
}

SDL_DisplayMode DesktopMode(SDL_Window* window)
{
    // SDL gives a negative index when it cannot tell the window's display, and the first display
    // is used then. The mode starts zeroed, so a failed query reads as rate 0, which DisplayRate
    // replaces.
    SDL_DisplayMode mode{};
    SDL_GetDesktopDisplayMode(std::max(SDL_GetWindowDisplayIndex(window), 0), &mode);
    return mode;
}

} // namespace

Window::Window(const std::string& title, Vector2Int size)
    : m_video(VideoSession::Kind::OnScreen, title, size), m_graphics(m_video.Handle()), m_input(m_video.Handle())
{
    SDL_SetWindowMinimumSize(m_video.Handle(), SmallestSize.x, SmallestSize.y);
    // The result is dropped on purpose of order: the first size is in place before the application
    // knows this display, and is not announced as a resize.
    AdoptOutputSize();
    HandleSignals(OnSignal);
    Application::I().SetDisplay(this);
}

Window::~Window()
{
    // Withdrawn before the members are destroyed, so the application holds no pointer to a dying
    // window.
    Application::I().SetDisplay(nullptr);
    HandleSignals(SIG_DFL);
}

void Window::Run()
{
    while (!Application::I().QuitRequested()) {
        const float seconds = WaitForFrame();
        PumpEvents();
        Loop::RunFrame(seconds);
    }
}

void Window::PumpEvents()
{
    if (g_signalled)
        Application::I().Quit();

    for (SDL_Event event; SDL_PollEvent(&event);) {
        m_input.Feed(event);
        if (event.type == SDL_QUIT) {
            Application::I().Quit();
        } else if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) {
            Scene::I().TellFocus(true);
        } else if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
            Input::I().FeedCancel();
            Scene::I().TellFocus(false);
        }
    }
    // Checked once after the queue is drained, so several resize events in one pump give a single
    // notice.
    if (AdoptOutputSize())
        Guarded("resizing the window", [] { Application::I().OnScreenResized(); });
}

float Window::WaitForFrame()
{
    // A positive target is used as it stands. Otherwise a 60 Hz display gives 60, or 62 with
    // vertical sync, so the pacer's wait ends a little early and the display sets the pace.
    int rate = Application::I().targetFrameRate;
    // Vertical sync sets the pace when it works, but it doesn't for a hidden window or on every driver.
    if (rate <= 0)
        rate = DisplayRate() + (m_vSync ? 2 : 0);
    return m_pacer.Wait(rate);
}

Vector2Int Window::NativeSize() const
{
    const SDL_DisplayMode mode = DesktopMode(m_video.Handle());
    return {mode.w, mode.h};
}

void Window::SetResolution(Vector2Int size, bool fullScreen)
{
    SDL_Window* window = m_video.Handle();
    // Desktop full screen keeps the desktop's mode, so `size` counts only for a windowed game.
    SDL_SetWindowFullscreen(window, fullScreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    if (!fullScreen) {
        const int centred =
            static_cast<int>(SDL_WINDOWPOS_CENTERED_DISPLAY(std::max(SDL_GetWindowDisplayIndex(window), 0)));
        // Restored before resizing, so that the size applies to a normal window and not to a
        // maximized one.
        SDL_RestoreWindow(window);
        SDL_SetWindowSize(window, size.x, size.y);
        SDL_SetWindowPosition(window, centred, centred);
    }
    // Screen has the new size on return. PumpEvents then announces only a size that differs from
    // this one.
    AdoptOutputSize();
}

void Window::SetVSync(bool on)
{
    // Keeps the device's answer, not the request, because WaitForFrame chooses its rate by it.
    m_vSync = m_graphics.SetVSync(on);
}

Bitmap Window::Capture()
{
    return m_graphics.Capture(m_painter.Paint(), Screen::Size());
}

void Window::OpenUrl(const std::string& url)
{
    if (SDL_OpenURL(url.c_str()) != 0)
        Log::Warning("cannot open {}: {}", url, SDL_GetError());
}

void Window::Present()
{
    if ((SDL_GetWindowFlags(m_video.Handle()) & SDL_WINDOW_MINIMIZED) == 0)
        m_graphics.Present(m_painter.Paint());

    // Not before: the assets are opened after the window, and the first picture should not wait for the other pages.
    if (!std::exchange(m_pagesRequested, true)) {
        for (const Ref<Texture>& page : SpritePages(AssetStore::I()))
            m_graphics.Preload(*page);
    }
}

bool Window::AdoptOutputSize()
{
    const Vector2Int before = Screen::Size();
    Screen::SetSize(m_graphics.OutputSize());
    return Screen::Size() != before;
}

int Window::DisplayRate() const
{
    const int rate = DesktopMode(m_video.Handle()).refresh_rate;
    return rate > 0 ? rate : FallbackRate;
}

} // namespace Engine

#include "engine/backend/VideoSession.h"

#include "base/Error.h"

#include <SDL.h>

#include <string_view>

namespace Engine {
namespace {

bool DriverShowsNothing()
{
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    return driver == "offscreen" || driver == "dummy";
}

} // namespace

VideoSession::VideoSession(Kind kind, const std::string& title, Base::Vector2Int size)
{
    const bool onScreen = kind == Kind::OnScreen;
    // Input makes its own touch of the mouse.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    // Signals are the window's to take, and only while it can hand them to the quit path.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (!onScreen)
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);

    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        Base::Fail("there is no display to open a window on: {}", SDL_GetError());

    // SDL falls back to a driver without a screen when it finds no display.
    const bool hasDisplay = !onScreen || !DriverShowsNothing();
    if (hasDisplay) {
        const Uint32 flags = onScreen ? SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI : SDL_WINDOW_HIDDEN;
        m_window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                                    flags | SDL_WINDOW_OPENGL);
    }
    if (!m_window) {
        const std::string reason = hasDisplay ? std::string("cannot open a window: ") + SDL_GetError()
                                              : "there is no display to open a window on";
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        Base::Fail("{}", reason);
    }
}

VideoSession::~VideoSession()
{
    SDL_DestroyWindow(m_window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

} // namespace Engine

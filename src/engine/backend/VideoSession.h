#pragma once

#include "base/Vector2.h"

#include <string>

struct SDL_Window;

namespace Engine {

// SDL's video service with one window, held for as long as this lives. The constructor throws when there is no display.
class VideoSession {
public:
    enum class Kind { OnScreen, Offscreen };

    VideoSession(Kind kind, const std::string& title, Base::Vector2Int size);
    ~VideoSession();
    VideoSession(const VideoSession&) = delete;
    VideoSession& operator=(const VideoSession&) = delete;

    SDL_Window* Handle() const { return m_window; }

private:
    SDL_Window* m_window = nullptr;
};

} // namespace Engine

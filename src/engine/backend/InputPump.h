#pragma once

#include "base/Vector2.h"

union SDL_Event;
struct SDL_Window;

namespace Engine {

// Translates SDL's touch, mouse, keyboard and gamepad events and feeds them to Input.
class InputPump {
public:
    explicit InputPump(SDL_Window* window);
    ~InputPump();
    InputPump(const InputPump&) = delete;
    InputPump& operator=(const InputPump&) = delete;

    // Other kinds of event are ignored.
    void Feed(const SDL_Event& event);

private:
    void FeedMouse(const SDL_Event& event) const;
    // From the window's coordinates, which on a high-density display are not pixels.
    Base::Vector2 ToScreen(int x, int y) const;

    SDL_Window* m_window;
    bool m_hasGamepads;
};

} // namespace Engine

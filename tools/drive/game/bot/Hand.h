#pragma once

#include "drive/Finger.h"

namespace Engine {
class SceneObject;
}

namespace Drive {

// The bot's finger for menus. It touches widgets that the bot has picked out, and brings them into view first.
class Hand {
public:
    explicit Hand(Session& session) : m_session(session), m_finger(session, 2) {}

    void Tap(const std::string& path) { m_finger.Tap(path); }
    // Scrolls the widget's list to it, where that is needed.
    void Tap(Engine::SceneObject& widget);
    void Drag(Engine::SceneObject& widget, Engine::SceneObject& target);
    // Drags `surface` until the widget on it can be touched inside `window`.
    void Reveal(Engine::SceneObject& widget, Engine::SceneObject& window, Engine::SceneObject& surface);

private:
    Session& m_session;
    Finger m_finger;
};

} // namespace Drive

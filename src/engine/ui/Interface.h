#pragma once

#include "base/Object.h"

#include <vector>

namespace Engine {

using namespace Base;

class LayoutController;
class ScrollView;

// The interface's two steps in a frame, and the enabled widgets that take part in the second.
class Interface {
public:
    static Interface& I();

    // Applies the input that has arrived and sends the pointer events.
    void HandleInput();
    // Puts the canvases before the camera, runs the layouts and moves the scroll views.
    void Layout(float seconds);

    void Add(LayoutController& controller);
    void Remove(LayoutController& controller);
    void Add(ScrollView& view);
    void Remove(ScrollView& view);

private:
    struct Entry {
        int depth;
        Ref<LayoutController> controller;
    };

    Interface();
    ~Interface();

    void RunLayouts();

    std::vector<Entry> m_controllers;
    std::vector<Ref<ScrollView>> m_scrollViews;
    std::vector<Ref<ScrollView>> m_advancing;
};

} // namespace Engine

/*
 * Runs the interface's share of a frame. HandleInput brings the canvases up to the camera before
 * it dispatches events; Layout does so again, arranges the controllers and then advances the
 * scroll views. Add and Remove maintain the two lists that Layout works through.
 */
#include "engine/ui/Interface.h"

#include "base/Error.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/layout/LayoutGroup.h"
#include "engine/ui/pointer/EventSystem.h"

#include <algorithm>

namespace Engine {
namespace {

void FollowCamera()
{
    for (const Ref<Canvas>& canvas : Canvas::Active())
        canvas->FollowCamera();
}

} // namespace

Interface::Interface() = default;
Interface::~Interface() = default;

Interface& Interface::I()
{
    static Interface* instance = new Interface;
    return *instance;
}

void Interface::HandleInput()
{
    FollowCamera();
    Input::I().BeginFrame();
    EventSystem::I().Dispatch();
}

void Interface::Layout(float seconds)
{
    FollowCamera();
    RunLayouts();

    // A view added or removed during Advance changes m_scrollViews, so the loop walks a copy.
    m_advancing = m_scrollViews;
    bool refilled = false;
    for (const Ref<ScrollView>& view : m_advancing) {
        // `|=` does not short-circuit, so each view advances even after an earlier one has set the
        // flag.
        if (!view->IsDestroyed())
            Guarded("scroll view", [&] { refilled |= view->Advance(seconds) && !view->OnValueChanged.Empty(); });
    }
    m_advancing.clear();
    // A list that recycles its rows has just reordered them.
    if (refilled)
        RunLayouts();
}

void Interface::RunLayouts()
{
    for (Entry& entry : m_controllers)
        entry.depth = entry.controller->Depth();
    // Serial breaks ties, because std::sort may otherwise swap controllers of equal depth.
    std::sort(m_controllers.begin(), m_controllers.end(), [](const Entry& a, const Entry& b) {
        return a.depth != b.depth ? a.depth < b.depth : a.controller->Serial() < b.controller->Serial();
    });
    // The horizontal axis is finished for every controller before the vertical begins, so a height
    // can depend on a final width.
    for (const Axis axis : BothAxes) {
        for (const Entry& entry : m_controllers)
            Guarded("layout", [&] { entry.controller->Arrange(axis); });
    }
}

void Interface::Add(LayoutController& controller)
{
    m_controllers.push_back({0, &controller});
}

void Interface::Remove(LayoutController& controller)
{
    std::erase_if(m_controllers, [&](const Entry& entry) { return entry.controller.Get() == &controller; });
}

void Interface::Add(ScrollView& view)
{
    m_scrollViews.push_back(&view);
}

void Interface::Remove(ScrollView& view)
{
    std::erase(m_scrollViews, Ref<ScrollView>(&view));
}

} // namespace Engine

/*
 * Turns a choice of widget or drop target into touches of one finger, and drags lists until the
 * chosen widget can be touched. The session runs between the touches, so each drag is planned from
 * rectangles read afresh after the last one. Distances are reckoned in canvas units and converted
 * to the screen for raycasts and touches.
 */
#include "drive/game/bot/Hand.h"

#include "drive/NodePath.h"
#include "drive/Session.h"
#include "drive/Sight.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/pointer/Raycast.h"

namespace Drive {

using namespace Engine;

namespace {

constexpr float DragSeconds = 0.15f;
// A list that is let go while it moves would glide on.
constexpr float SettleSeconds = 0.3f;
constexpr int MostDrags = 40;

// The canvas point nearest the middle of the area at which a drag goes to the surface.
Vector2 GripOn(SceneObject& surface, const Rect& area)
{
    constexpr float Spacing = 20;
    // The points wind outwards in a spiral: step 0 is the centre, step 1 lies 20 units off and
    // step 100 lies 200 off.
    for (int step = 0; step < 200; ++step) {
        const float turn = 2.4f * static_cast<float>(step);
        const Vector2 point =
            area.Center() + Vector2{std::cos(turn), std::sin(turn)} * (Spacing * std::sqrt(static_cast<float>(step)));
        const std::vector<SceneObject*> hits = RaycastInterface(CanvasToScreen(point));
        // Only the front hit and its parents count, so a point is passed over when something above
        // the surface would take the drag.
        SceneObject* taker = hits.empty() ? nullptr : hits.front();
        while (taker && !taker->Get<IDragHandler>())
            taker = taker->Parent();
        if (taker == &surface)
            return point;
    }
    Fail("{} cannot be dragged anywhere", PathOf(surface));
}

} // namespace

void Hand::Tap(SceneObject& widget)
{
    if (ScrollView* list = widget.GetInParents<ScrollView>())
        Reveal(widget, list->Owner(), list->Owner());
    m_finger.Tap(PathOf(widget));
}

void Hand::Drag(SceneObject& widget, SceneObject& target)
{
    m_finger.Press(PathOf(widget));
    // A target with no reachable point still gets the drop at its centre.
    m_finger.MoveTo(ReachablePoint(target).value_or(CanvasToScreen(CanvasRectOf(target).Center())), DragSeconds);
    m_finger.Release();
}

void Hand::Reveal(SceneObject& widget, SceneObject& window, SceneObject& surface)
{
    constexpr float LongestDrag = 150;
    const auto isInView = [&] { return ReachablePoint(widget).has_value(); };
    for (int drags = 0; !m_session.RunUntil(isInView, SettleSeconds); ++drags) {
        if (drags == MostDrags)
            Fail("{} cannot be brought into view: it stays at {},{}", PathOf(widget), CanvasRectOf(widget).Center().x,
                 CanvasRectOf(widget).Center().y);
        const Rect area = CanvasRectOf(window);
        const Vector2 grip = GripOn(surface, area);
        // The surface is pulled the way the widget has to travel. A widget 400 units from the
        // centre asks for a pull of 150, and one 100 away for 100.
        Vector2 way = area.Center() - CanvasRectOf(widget).Center();
        way = way.Normalized() * std::min(Distance(way, {}), LongestDrag);
        m_finger.Down(CanvasToScreen(grip));
        m_session.Step();
        m_finger.MoveTo(CanvasToScreen(grip + way), DragSeconds);
        m_session.Run(SettleSeconds);
        m_finger.Release();
    }
}

} // namespace Drive

/*
 * Turns scripted gestures into touch events for the engine's input. Down, Slide and Up only feed
 * an event and keep the state of the finger; Press, Move and Release build on them and step the
 * session so that the game runs between events. Targets given as text are read as a point first
 * and otherwise taken as a node path, which Press waits for until it can be touched.
 */
#include "drive/Finger.h"

#include "drive/NodePath.h"
#include "drive/Session.h"
#include "drive/Sight.h"
#include "engine/input/Input.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/pointer/Raycast.h"

#include <charconv>

namespace Drive {

using namespace Engine;

namespace {

// In canvas points.
constexpr Vector2 StickCenter{240, 200};
constexpr float StickReach = 60;

std::optional<Vector2> ParsePoint(std::string_view text)
{
    Vector2 point;
    const char* end = text.data() + text.size();
    const auto x = std::from_chars(text.data(), end, point.x);
    // The test for the end must precede the look at the comma, which would otherwise read past the
    // text.
    if (x.ec != std::errc() || x.ptr == end || *x.ptr != ',')
        return std::nullopt;
    const auto y = std::from_chars(x.ptr + 1, end, point.y);
    // The second number must use up the rest, so "240,200" is a point. "240, 200" is not, as
    // from_chars skips no blanks, and is then taken for a path.
    return y.ec == std::errc() && y.ptr == end ? std::optional(CanvasToScreen(point)) : std::nullopt;
}

Vector2 CenterOf(SceneObject& node)
{
    return CanvasToScreen(CanvasRectOf(node).Center());
}

std::string WhatCovers(SceneObject& node)
{
    const std::vector<SceneObject*> hits = RaycastInterface(CenterOf(node));
    return hits.empty() ? "is out of reach" : fmt::format("is clipped, or covered by {}", PathOf(*hits.front()));
}

} // namespace

void Finger::Down(Vector2 point)
{
    // std::exchange sets the flag and returns the old value in one go, so a second Down without an
    // Up fails before any event is fed.
    if (std::exchange(m_down, true))
        Fail("the finger is already down");
    m_point = point;
    Input::I().FeedTouchDown(m_id, point);
}

void Finger::Slide(Vector2 point)
{
    if (!m_down)
        Fail("the finger is not down");
    m_point = point;
    Input::I().FeedTouchMove(m_id, point);
}

void Finger::Up()
{
    if (!std::exchange(m_down, false))
        Fail("the finger is not down");
    // The finger lifts where it last was, as Up takes no point of its own.
    Input::I().FeedTouchUp(m_id, m_point);
}

void Finger::Press(const std::string& target)
{
    const std::optional<Vector2> point = ParsePoint(target);
    Down(point ? *point : AwaitReachable(target));
    m_session.Step();
}

void Finger::Move(const std::string& target, float seconds)
{
    const std::optional<Vector2> point = ParsePoint(target);
    // Waits only for the node to exist, unlike Press, and takes its center once, so a target that
    // moves meanwhile is not followed.
    MoveTo(point ? *point : CenterOf(m_session.Await(target, Session::Patience)), seconds);
}

void Finger::MoveTo(Vector2 point, float seconds)
{
    const Vector2 start = m_point;
    // At least one frame, so that a duration of 0 still reaches the point. With 4 frames the
    // finger goes to 1/4, 2/4, 3/4 and then exactly to the end.
    const int frames = std::max(Session::FramesIn(seconds), 1);
    for (int frame = 1; frame <= frames; ++frame) {
        Slide(Lerp(start, point, static_cast<float>(frame) / static_cast<float>(frames)));
        m_session.Step();
    }
}

void Finger::Release()
{
    Up();
    m_session.Step();
}

void Finger::Tap(const std::string& target)
{
    Press(target);
    // The extra frame keeps the finger down for two steps before it lifts.
    m_session.Step();
    Release();
}

void Finger::Steer(Vector2 direction)
{
    if (!m_down)
        Down(CanvasToScreen(StickCenter));
    // Only the direction counts, not its length: (3, 4) becomes (36, 48) at a reach of 60, so the
    // finger goes to (276, 248) on the canvas.
    Slide(CanvasToScreen(StickCenter + direction.Normalized() * StickReach));
}

Vector2 Finger::AwaitReachable(const std::string& path)
{
    // Screen pixels a frame. A button that merely breathes is at rest.
    constexpr float RestSpeed = 1;
    std::optional<Vector2> point;
    std::string obstacle;
    const auto reachable = [&] {
        // Takes the point of the previous frame and clears the current one. Two frames in a row
        // must therefore yield a point, less than a pixel apart; one frame in which the node is
        // gone, disabled or covered starts the wait again.
        const std::optional<Vector2> before = std::exchange(point, std::nullopt);
        SceneObject* node = FindNode(path);
        if (!node)
            obstacle = "is not there";
        else if (const Selectable* control = node->GetInParents<Selectable>(); control && !control->IsInteractable())
            obstacle = "is not interactable";
        else if (point = ReachablePoint(*node); !point)
            obstacle = WhatCovers(*node);
        else
            obstacle = "keeps moving";
        return point && before && Distance(*point, *before) < RestSpeed;
    };
    // The obstacle is that of the last frame tried, so the message tells what was in the way when
    // time ran out.
    if (!m_session.RunUntil(reachable, Session::Patience))
        Fail("{} {}", path, obstacle);
    return *point;
}

} // namespace Drive

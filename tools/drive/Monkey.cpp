/*
 * Plays random gestures with two fingers that work independently, one of them rarely, and now and
 * then resizes the screen or takes the focus away. Play runs the frame loop: a finger that is up
 * may Begin a gesture, a finger that is down is carried on by Advance, and one session step
 * follows for both. Begin fixes the length and the end points in advance, so Advance draws nothing
 * at random.
 */
#include "drive/Monkey.h"

#include "drive/Session.h"
#include "drive/Sight.h"
#include "engine/render/Screen.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/pointer/Raycast.h"

namespace Drive {

using namespace Engine;

namespace {

// For each frame in which that finger is up.
constexpr std::array StartChances{0.5f, 0.06f};
// Shares of all gestures; the rest are taps.
constexpr float InterruptionShare = 0.01f;
constexpr float HoldShare = 0.04f;
constexpr float DragShare = 0.25f;
constexpr float UnaimedShare = 0.15f;

constexpr Vector2Int Sizes[] = {{960, 540}, {1280, 720}, {1200, 540}, {1024, 768}, {640, 360}, {540, 960}, {333, 77}};

} // namespace

// The ids must differ, since both fingers can be down at once.
Monkey::Monkey(Session& session, std::string spared)
    : m_session(session),
      m_spared(std::move(spared)),
      m_random(Entropy::Bits()),
      m_paws{Paw{Finger(session, 4)}, Paw{Finger(session, 5)}}
{
}

void Monkey::Play(int gestures)
{
    const Vector2Int size = Screen::Size();
    const auto isDown = [](const Paw& paw) { return paw.finger.IsDown(); };
    // Once the gestures are used up, the loop goes on until both fingers have lifted, unless the
    // game quits first.
    while ((gestures > 0 || std::ranges::any_of(m_paws, isDown)) && !m_session.HasQuit()) {
        for (size_t i = 0; i < m_paws.size(); ++i) {
            if (!isDown(m_paws[i]) && gestures > 0 && Chance(StartChances[i])) {
                --gestures;
                // An interruption uses up a gesture too, and can fall while the other finger is
                // down.
                Chance(InterruptionShare) ? Interrupt() : Begin(m_paws[i]);
            }
            if (isDown(m_paws[i]))
                Advance(m_paws[i]);
        }
        m_session.Step();
    }
    m_session.Resize(size);
}

void Monkey::Begin(Paw& paw)
{
    // Draws again until the start lies off the spared node.
    do
        paw.from = paw.to = Aim();
    while (IsSpared(paw.from));

    paw.frame = 0;
    // One draw decides the kind: below 0.04 a hold, from there to 0.29 a drag, and the remaining
    // 0.71 a tap. A hold differs from a tap only in its frames.
    if (const float kind = m_random.Unit(); kind < HoldShare) {
        paw.frames = Between(20, 70);
    } else if (kind < HoldShare + DragShare) {
        paw.frames = Between(2, 12);
        paw.to = Aim();
    } else {
        // With 0 the finger is up again before the game has seen it.
        paw.frames = Between(0, 2);
    }
    paw.finger.Down(paw.from);
}

void Monkey::Advance(Paw& paw)
{
    // Frame 0 is the one in which Begin put the finger down, so there is nothing to slide yet.
    // Holds and taps have equal ends and never reach the division, which matters for taps of 0
    // frames.
    if (paw.frame > 0 && paw.to != paw.from)
        paw.finger.Slide(Lerp(paw.from, paw.to, static_cast<float>(paw.frame) / static_cast<float>(paw.frames)));
    // The slide comes before this test, so a drag is at its end point when the finger lifts. With
    // 2 frames it goes down, moves halfway after one step, and arrives and lifts after the second.
    if (paw.frame++ == paw.frames)
        paw.finger.Up();
}

void Monkey::Interrupt()
{
    if (Chance(0.5f))
        return m_session.Resize(Sizes[Between(0, std::size(Sizes) - 1)]);
    m_session.SetFocus(false);
    // Lets the game run for up to 0.2 seconds without the focus.
    m_session.Run(m_random.Range(0, 0.2f));
    m_session.SetFocus(true);
}

Vector2 Monkey::Aim()
{
    constexpr int Tries = 12;
    // An empty list skips the loop, and the gesture lands anywhere on the screen.
    const std::vector<SceneObject*> targets = Chance(UnaimedShare) ? std::vector<SceneObject*>() : TouchTargets();
    for (int tries = 0; tries < Tries && !targets.empty(); ++tries) {
        SceneObject& target = *targets[Between(0, static_cast<int>(targets.size()) - 1)];
        const Vector2 point = CanvasToScreen(PointIn(CanvasRectOf(target)));
        // The point counts only if the topmost hit belongs to the target, as it may be covered or
        // clipped there. After 12 misses the aim falls back to a random point.
        if (const std::vector<SceneObject*> hits = RaycastInterface(point); !hits.empty() && hits[0]->IsChildOf(target))
            return point;
    }
    const Vector2Int size = Screen::Size();
    return PointIn(Rect::FromMinMax({}, {static_cast<float>(size.x), static_cast<float>(size.y)}));
}

Vector2 Monkey::PointIn(const Rect& rect)
{
    // The two draws are separate statements, so x always takes the first and a given seed repeats
    // the same points.
    const float x = m_random.Unit();
    const float y = m_random.Unit();
    return rect.Min() + rect.Size() * Vector2{x, y};
}

bool Monkey::IsSpared(Vector2 point) const
{
    const std::vector<SceneObject*> hits = RaycastInterface(point);
    // Walks up from the topmost hit, so a label or icon inside the spared node protects it as
    // well. Where nothing is hit, nothing is spared.
    for (const SceneObject* node = hits.empty() ? nullptr : hits[0]; node; node = node->Parent())
        if (node->name == m_spared)
            return true;
    return false;
}

} // namespace Drive

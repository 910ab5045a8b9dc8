/*
 * Implements the shared helpers mostly as thin forwards to MonoExt, GameDriver and UIManager. The
 * scrolling helpers hold the real logic: RiseToShow computes a signed distance and MoveUp applies
 * it to the content of the scroll view. The dialog helpers open a screen by its id and hand the
 * text and callbacks to it.
 */
#include "ui/UIExt.h"

#include "battlefield/MonoExt.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/UiEvent.h"
#include "screens/dialogs/UIGeneralConfirmWindow.h"
#include "screens/dialogs/UIGeneralTip.h"
#include "shell/GameDriver.h"
#include "ui/UIManager.h"

namespace Velmora {

namespace {

// Canvas units a frame at full tilt.
constexpr float StickScrollSpeed = 5;

// Raising the content of a scroll view reveals what lies further down, so a positive distance
// scrolls down.
void MoveUp(SceneObject& object, float distance)
{
    object.SetLocalPosition(object.LocalPosition() + Vector2{0, distance});
}

// How far `container` must rise for its child `entry` to be seen; negative if it must sink.
float RiseToShow(ScrollView& scroll, RectTransform& container, SceneObject& entry, float spacing)
{
    // An entry that is not a direct child has a position relative to some other object, which the
    // sums below cannot use, so nothing moves.
    const RectTransform* rect = entry.Get<RectTransform>();
    if (!rect || entry.Parent() != &container.Owner())
        return 0;
    // Positions count from the container's origin, which is taken to be its top edge, so entries
    // below it have negative y. The pivot term turns the entry's position into its lower edge.
    const float bottom = entry.LocalPosition().y - rect->Pivot().y * rect->Height();
    const float top = bottom + rect->Height();
    const float view = scroll.Viewport().Height();
    // These are the smallest and largest rise that show the entry with its margin, kept within the
    // ends of the container. With top -300, bottom -400, a view of 200, spacing 10 and a container
    // of 1000, they are 210 and 290.
    const float lowest = std::min(-bottom - view + spacing, container.Height() - view);
    const float highest = std::max(-top - spacing, 0.0f);
    // Measured from the top of the view, whatever the pivots above the container are.
    const Vector2 origin = scroll.Viewport().Owner().InverseTransformPoint(container.Owner().Position());
    // The height of the container's origin above the top edge of the view. With a centred pivot, a
    // view of 200 and an origin at y 130, it is 130 - 100 = 30.
    const float current = origin.y - view * (1 - scroll.Viewport().Pivot().y);
    if (lowest > current)
        return lowest - current;
    // With limits of 210 and 290, a current rise of 0 gives 210, 500 gives -210, and 250 gives 0
    // because the entry is already visible.
    return highest < current ? highest - current : 0;
}

// The three confirm helpers share this one screen id, so they reuse one window.
UIGeneralConfirmWindow& OpenConfirmWindow()
{
    return Require(UIManager::I().ShowUIContent<UIGeneralConfirmWindow>("UIGeneralConfirmWindow"));
}

} // namespace

SceneObject& UIExt::Get(SceneObject& obj, std::string_view path)
{
    SceneObject* found = obj.Find(path);
    if (!found)
        Fail("{} has no child {}", obj.Path(), path);
    return *found;
}

SceneObject& UIExt::Get(Behaviour& mb, std::string_view path)
{
    return Get(mb.Owner(), path);
}

void UIExt::DestroyAllChildren(SceneObject& tr, bool immediately, const std::function<bool(SceneObject&)>& skipFilter)
{
    MonoExt::DestroyAllChildren(tr, immediately, skipFilter);
}

void UIExt::ForeachChild(SceneObject& tr, const std::function<void(SceneObject&)>& act)
{
    MonoExt::ForeachChild(tr, act);
}

void UIExt::ForeachChild(Behaviour& mb, const std::function<void(SceneObject&)>& act)
{
    ForeachChild(mb.Owner(), act);
}

void UIExt::RegUpdate(IUpdate& mb, bool b)
{
    GameDriver::I().RegUpdate(mb, b);
}

void UIExt::RegFixedUpdate(IFixedUpdate& mb, bool b)
{
    GameDriver::I().RegFixedUpdate(mb, b);
}

int UIExt::GetListenerNumber(const UiEventBase& event)
{
    return event.ListenerCount();
}

bool UIExt::VerticalOverflow(ScrollView& scroll)
{
    return scroll.Content().Height() > scroll.Viewport().Height();
}

void UIExt::ManualScrollVertical(ScrollView& scroll, float v)
{
    // Content that fits the viewport stays where it is. Otherwise a `v` of 0.5 raises it by 2.5
    // units.
    if (VerticalOverflow(scroll))
        MoveUp(scroll.Content().Owner(), v * StickScrollSpeed);
}

void UIExt::MakeSureScrollShowContentVertical(ScrollView& scroll, SceneObject& trans, float spacing)
{
    MoveUp(scroll.Content().Owner(), RiseToShow(scroll, scroll.Content(), trans, spacing));
}

void UIExt::MakeSureScrollShowContentVertical2(ScrollView& scroll, SceneObject& trans, float spacing)
{
    RectTransform* container = trans.Parent() ? trans.Parent()->Get<RectTransform>() : nullptr;
    // The distance is worked out within the inner container but applied to the content, which
    // carries the container along.
    if (container && trans.IsChildOf(scroll.Content().Owner()))
        MoveUp(scroll.Content().Owner(), RiseToShow(scroll, *container, trans, spacing));
}

void UIExt::ShowGeneralTip(const std::string& tip, Action action)
{
    // The tip layer keeps the toast off the general canvas, the one that UpdateUILayer searches
    // for the top screen.
    Require(UIManager::I().ShowUIContent<UIGeneralTip>("UIGeneralTip", UILayerType::Tip))
        .ShowUI(tip, std::move(action));
}

void UIExt::ShowGeneralConfirmReturn(const std::string& content, Action onConfirm, Action onReturn)
{
    OpenConfirmWindow().ShowUI(content, std::move(onConfirm), std::move(onReturn));
}

void UIExt::ShowGeneralConfirm(const std::string& content, Action onConfirm)
{
    OpenConfirmWindow().ShowUIConfirm(content, std::move(onConfirm));
}

void UIExt::ShowGeneralReturn(const std::string& content, Action onReturn)
{
    OpenConfirmWindow().ShowUIReturn(content, std::move(onReturn));
}

std::string UIExt::ToHexString(Color c)
{
    const auto byte = [](float channel) { return static_cast<uint32_t>(ToInt(channel * 255)); };
    // Opaque pure red gives #FF0000FF. Channels must lie between 0 and 1, since a larger one would
    // carry into its neighbour.
    return fmt::format("#{:X}", (byte(c.r) << 24) + (byte(c.g) << 16) + (byte(c.b) << 8) + byte(c.a));
}

std::string UIExt::FormatMinutes(int64_t milliseconds)
{
    // Dividing first drops the milliseconds towards zero, so -1500 gives 00:01. A span of 3725000
    // is 3725 seconds, or 62 minutes and 5 seconds, and gives 02:05.
    const int64_t seconds = std::abs(milliseconds / 1000);
    return fmt::format("{:02}:{:02}", seconds / 60 % 60, seconds % 60);
}

} // namespace Velmora

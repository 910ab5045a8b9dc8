#pragma once

#include "shell/Updates.h"
#include "ui/UIFwd.h"

namespace Engine {
class UiEventBase;
}

// Small operations that widgets, screens and battlefield objects share.
namespace Velmora::UIExt {

// The descendant at "Child/Grandchild", or its behaviour T. Throws when there is none.
SceneObject& Get(SceneObject& obj, std::string_view path);
SceneObject& Get(Behaviour& mb, std::string_view path);
template <class T>
T& Get(SceneObject& obj, std::string_view path)
{
    return Require(Get(obj, path).Get<T>());
}
template <class T>
T& Get(Behaviour& mb, std::string_view path)
{
    return Get<T>(mb.Owner(), path);
}

// Spares the children that `skipFilter` accepts.
void DestroyAllChildren(SceneObject& tr, bool immediately = false,
                        const std::function<bool(SceneObject&)>& skipFilter = {});
void ForeachChild(SceneObject& tr, const std::function<void(SceneObject&)>& act);
void ForeachChild(Behaviour& mb, const std::function<void(SceneObject&)>& act);

// Makes a list of repeated widgets show exactly its first `count`, calling `make` for each that is still missing.
template <class T, class Maker>
void ShowFirst(std::vector<Ref<T>>& widgets, size_t count, Maker make)
{
    while (widgets.size() < count)
        widgets.emplace_back(&Require(make()));
    for (size_t i = 0; i < widgets.size(); ++i) {
        if constexpr (std::is_same_v<T, SceneObject>)
            widgets[i]->SetActive(i < count);
        else
            widgets[i]->Owner().SetActive(i < count);
    }
}

void RegUpdate(IUpdate& mb, bool b);
void RegFixedUpdate(IFixedUpdate& mb, bool b);

// Whether the mouse is over the interface: over any of it, over a canvas on the screen, or over a canvas in the world
// that no collider hides.
bool CheckGuiRaycastObjects();
bool CheckScreenCanvasRaycast(Canvas& c);
bool CheckWorldSpaceCanvasRaycast(Canvas& c);
// The front interface object under the finger, or none.
SceneObject* GetCurrentPointerObj();
int GetListenerNumber(const UiEventBase& event);

// Whether the content is taller than the viewport.
bool VerticalOverflow(ScrollView& scroll);
// One frame of scrolling by a stick; a positive `v` scrolls down.
void ManualScrollVertical(ScrollView& scroll, float v);
// Scrolls just far enough to show a child of the content with a margin of `spacing`.
void MakeSureScrollShowContentVertical(ScrollView& scroll, SceneObject& trans, float spacing = 0);
// The same for a child of a container inside the content.
void MakeSureScrollShowContentVertical2(ScrollView& scroll, SceneObject& trans, float spacing = 0);

// The toast. `action` runs when it has gone, unless another toast has replaced it.
void ShowGeneralTip(const std::string& tip, Action action = {});
// The confirm window, with both buttons or with one.
void ShowGeneralConfirmReturn(const std::string& content, Action onConfirm, Action onReturn = {});
void ShowGeneralConfirm(const std::string& content, Action onConfirm = {});
void ShowGeneralReturn(const std::string& content, Action onReturn = {});

// "#RRGGBBAA" without leading zeros.
std::string ToHexString(Color c);
// "mm:ss" of a span's magnitude; hours and parts of a second are dropped.
std::string FormatMinutes(int64_t milliseconds);

} // namespace Velmora::UIExt

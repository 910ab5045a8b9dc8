#pragma once

#include "engine/ui/UiEvent.h"
#include "shell/Prelude.h"

namespace Velmora {

// Recognises clicks and drags on its object's collider and raises them as interface events. A handler that is not
// enabled, or has nobody listening for drags, passes the gesture to the first one under the pointer that does.
// Drag points are in world units, relative to the main camera.
class ClickEventHandler final : public Behaviour {
public:
    // The object's handler, added when it has none.
    static ClickEventHandler& Get(SceneObject& object);
    static ClickEventHandler& Get(Behaviour& behaviour);

    bool IsEnabled = true;
    void SetHandlerEnable(bool set) { IsEnabled = set; }

    UiEvent<>& OnClicked() const { return *m_onClicked; }
    // Where the press was.
    UiEvent<float, float>& OnStartDragging() const { return *m_onStartDragging; }
    // Where the press was, then where the pointer is.
    UiEvent<float, float, float, float>& OnDragging() const { return *m_onDragging; }
    UiEvent<float, float, float, float>& OnEndDragging() const { return *m_onEndDragging; }

    // The pointer's place in the world, if it is on this object with no interface or other collider in front.
    std::optional<Vector2> CheckUIRaycast() const;
    // The first enabled handler under the pointer that has start-drag listeners, or none.
    static ClickEventHandler* GetDragTarget();

    void OnFrame() override;
    void OnDisable() override;

private:
    enum class OpStatus : int32_t { None, Down, Dragging };

    void Press();
    void Hold();
    void Release();

    Ref<UiEvent<>> m_onClicked = Make<UiEvent<>>();
    Ref<UiEvent<float, float>> m_onStartDragging = Make<UiEvent<float, float>>();
    Ref<UiEvent<float, float, float, float>> m_onDragging = Make<UiEvent<float, float, float, float>>();
    Ref<UiEvent<float, float, float, float>> m_onEndDragging = Make<UiEvent<float, float, float, float>>();

    OpStatus Status = OpStatus::None;
    Vector2 DragFrom;
    Vector2 CurDraggingPos;
    // Receives the events of the current gesture.
    Weak<ClickEventHandler> Target;
};

} // namespace Velmora

#pragma once

#include "shell/Prelude.h"

namespace Engine {
class RectTransform;
struct TouchSlot;
} // namespace Engine

namespace Velmora {

// The floating stick of the combat HUD. A touch inside LimitTouchRect puts the ring under the finger, pushed inward
// so that it stays within LimitShowRect; dragging reports the unit direction from the ring's centre, and lifting
// reports a stop. Only the first finger counts. Points and areas are screen pixels.
class VirtualJoystick final : public Behaviour {
public:
    // The last two lead to OpManager's joystick events once the stick has started.
    std::function<void()> OnTouchDown;
    std::function<void(Vector2)> OnTouchMove;
    std::function<void()> OnTouchUp;

    Ref<SceneObject> OutFrameObj;
    Ref<SceneObject> InnerObj;
    // Drawn pointing right.
    Ref<SceneObject> DirArrowObj;
    Ref<RectTransform> LimitShowRect;
    Ref<RectTransform> LimitTouchRect;
    // The knob's travel, as a share of the ring's radius.
    float effectRadiusScale = 0.7f;
    // Where the ring rests, in the world, and where the knob rests, in its parent.
    Vector2 selfDefaultPosition;
    Vector2 ctrlDefaultLocalPos;

    bool TouchDown(Vector2 pos);
    void TouchMove(Vector2 now);
    void TouchUp();
    bool CheckInArea(Vector2 pos) const;
    // Measures the areas and the knob's travel on the screen.
    void CalRect();
    // Hides the stick and forgets what drove it, without reporting a stop.
    void Reset();
    // Drives the stick from the left mouse button; call it once a frame.
    void ControlByMouseInEditor();

    void Bind(Fields& fields) override;
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;
    void OnDisable() override;

private:
    void OnTouchScreenPressed(const TouchSlot& slot);
    void OnTouchScreenPresistant(const TouchSlot& slot);
    void OnTouchScreenReleased(const TouchSlot& slot);
    bool IsDriven() const { return m_TouchControl || m_MouseControled; }

    Ref<RectTransform> OutFrameRect;
    Rect touchEffectArea{0, 0, 1, 1};
    // Where the ring's centre may lie.
    Rect outpointArea;
    float controlRadius = 0;
    Vector2Int m_measuredScreen;

    Vector2 touchOrigin;
    Vector2 OutFrameOriginScreenPos;
    const TouchSlot* m_TouchControl = nullptr;
    bool m_MouseControled = false;
};

} // namespace Velmora

/*
 * Turns the touches that OpManager reports into a direction and a stop, which OnStart routes back
 * to OpManager. A press inside the touch area claims its slot and places the ring, held reports
 * move the knob, and a release ends the drive through TouchUp. The slot's address identifies the
 * finger, so reports from other slots are dropped. Losing the stick to a frozen game or to being
 * disabled takes the same way out.
 */
#include "shell/input/VirtualJoystick.h"

#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/ui/RectTransform.h"
#include "shell/GameDriver.h"
#include "shell/OpManager.h"

namespace Velmora {

namespace {

// Pixels that a finger must move from where it came down before it counts.
constexpr float StillFingerPixels = 0.01f;

Rect OnScreen(const RectTransform& rect)
{
    // Corners 0 and 2 are taken as the minimum and the maximum, so the rectangle must not be
    // rotated.
    const Camera& camera = Require(Camera::Main());
    const auto corners = rect.WorldCorners();
    return Rect::FromMinMax(camera.WorldToScreenPoint(corners[0]), camera.WorldToScreenPoint(corners[2]));
}

void PutAtScreenPoint(SceneObject& object, Vector2 point)
{
    object.SetPosition(Require(Camera::Main()).ScreenToWorldPoint(point));
}

} // namespace

void VirtualJoystick::Bind(Fields& fields)
{
    Behaviour::Bind(fields);
    fields.Required("OutFrameObj", OutFrameObj);
    fields.Required("InnerObj", InnerObj);
    fields.Required("DirArrowObj", DirArrowObj);
    fields.Required("LimitShowRect", LimitShowRect);
    fields.Required("LimitTouchRect", LimitTouchRect);
    fields.Optional("effectRadiusScale", effectRadiusScale);
    fields.Optional("selfDefaultPosition", selfDefaultPosition);
    fields.Optional("ctrlDefaultLocalPos", ctrlDefaultLocalPos);
}

void VirtualJoystick::OnCreate()
{
    OpManager& ops = OpManager::I();
    ops.OnTouchScreenPressed += Handler(this, &VirtualJoystick::OnTouchScreenPressed);
    ops.OnTouchScreenPresistant += Handler(this, &VirtualJoystick::OnTouchScreenPresistant);
    ops.OnTouchScreenReleased += Handler(this, &VirtualJoystick::OnTouchScreenReleased);
    OutFrameRect = OutFrameObj->Get<RectTransform>();
}

void VirtualJoystick::OnStart()
{
    CalRect();
    Reset();
    // Replaces any callback that was set before the stick started.
    OnTouchMove = [](Vector2 dir) { OpManager::I().CustomJoystickInput(dir); };
    OnTouchUp = [] { OpManager::I().CustomJoystickStop(); };
}

// Time is frozen exactly while another screen is above the HUD. The stick reports a stop when it loses its finger
// this way, or the player would walk on after the screen has closed.
void VirtualJoystick::OnFrame()
{
    // TouchUp clears what drives the stick, so a long freeze reports one stop and not one per
    // frame.
    if (IsDriven() && GameDriver::I().TimeFreeze())
        TouchUp();
    else if (Screen::Size() != m_measuredScreen)
        CalRect();
}

void VirtualJoystick::OnDisable()
{
    if (IsDriven())
        TouchUp();
    else
        Reset();
}

void VirtualJoystick::CalRect()
{
    m_measuredScreen = Screen::Size();
    // A ring 200 pixels wide at a scale of 0.7 gives the knob 0.7 * 200 * 0.5 = 70 pixels of
    // travel.
    controlRadius = effectRadiusScale * OnScreen(*OutFrameRect).width * 0.5f;
    // Leaves room for the knob's full travel around the ring's centre.
    outpointArea = OnScreen(*LimitShowRect).Expanded(-controlRadius);
    touchEffectArea = OnScreen(*LimitTouchRect);
}

bool VirtualJoystick::CheckInArea(Vector2 pos) const
{
    return touchEffectArea.Contains(pos);
}

void VirtualJoystick::OnTouchScreenPressed(const TouchSlot& slot)
{
    // The handlers are added once in OnCreate and not removed on disabling, so a disabled stick
    // has to turn presses away itself.
    if (m_TouchControl || !IsActiveAndEnabled())
        return;
    // The camera's view can change after a resize, or without one.
    CalRect();
    if (!CheckInArea(slot.position))
        return;
    // Claimed at once, because the held report of the same frame follows and must find its slot.
    m_TouchControl = &slot;
    TouchDown(slot.position);
}

void VirtualJoystick::OnTouchScreenPresistant(const TouchSlot& slot)
{
    if (&slot == m_TouchControl)
        TouchMove(slot.position);
}

void VirtualJoystick::OnTouchScreenReleased(const TouchSlot& slot)
{
    if (&slot == m_TouchControl)
        TouchUp();
}

bool VirtualJoystick::TouchDown(Vector2 pos)
{
    OutFrameObj->SetActive(true);
    // The finger's own point, which differs from the ring's centre when the ring is pushed inward.
    touchOrigin = pos;
    // With XMin at 70, a press at x = 20 puts the centre at 70. If the limits ever crossed, x
    // would end at XMax and y at YMin.
    OutFrameOriginScreenPos = {std::min(std::max(pos.x, outpointArea.XMin()), outpointArea.XMax()),
                               std::max(std::min(pos.y, outpointArea.YMax()), outpointArea.YMin())};
    PutAtScreenPoint(*OutFrameObj, OutFrameOriginScreenPos);
    if (OnTouchDown)
        OnTouchDown();
    return true;
}

void VirtualJoystick::TouchMove(Vector2 now)
{
    // Without this, a resting finger would steer whenever the ring was pushed inward: pressed at
    // 20 with the centre at 70, it is already 50 pixels to the left.
    if (Distance(touchOrigin, now) < StillFingerPixels)
        return;
    const Vector2 offset = now - OutFrameOriginScreenPos;
    const Vector2 dir = offset.Normalized();
    // The knob stops at controlRadius, but the direction keeps unit length: a finger 100 pixels
    // away with a radius of 70 moves the knob 70 and reports the same as one 10 away.
    PutAtScreenPoint(*InnerObj, OutFrameOriginScreenPos + dir * std::min(controlRadius, offset.Length()));
    DirArrowObj->SetActive(true);
    DirArrowObj->SetRotation(dir.Angle());
    if (OnTouchMove)
        OnTouchMove(dir);
}

void VirtualJoystick::TouchUp()
{
    // Resetting first means that a listener which disables the stick finds it undriven and causes
    // no second stop.
    Reset();
    if (OnTouchUp)
        OnTouchUp();
}

void VirtualJoystick::Reset()
{
    OutFrameObj->SetPosition(selfDefaultPosition);
    InnerObj->SetLocalPosition(ctrlDefaultLocalPos);
    OutFrameObj->SetActive(false);
    DirArrowObj->SetActive(false);
    m_MouseControled = false;
    m_TouchControl = nullptr;
}

void VirtualJoystick::ControlByMouseInEditor()
{
    const ButtonState& button = Input::I().State(MouseButton::LeftButton);
    const Vector2 position = Input::I().MousePosition();
    // Relies on the areas measured last, since this path doesn't call CalRect as a touch does.
    if (button.wasPressedThisFrame && CheckInArea(position)) {
        m_MouseControled = true;
        TouchDown(position);
    }
    if (m_MouseControled && button.isPressed)
        TouchMove(position);
    if (m_MouseControled && button.wasReleasedThisFrame)
        TouchUp();
}

} // namespace Velmora

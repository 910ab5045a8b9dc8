/*
 * Turns the stick's direction and the button calls into EventHub events, and passes the hub's
 * movement and attack events on to the player's view. Stick input is only stored when it arrives;
 * the physics step then raises it or a stop. A path that comes back through OnStartMove goes to
 * StartMove, which has ActorObj walk it. OnCreate has to run before Regist, which needs the view.
 */
#include "shell/input/PlayerController.h"

#include "actors/view/ActorObj.h"
#include "battlefield/Camera2D.h"
#include "shell/EventHub.h"
#include "shell/GameDriver.h"
#include "shell/OpManager.h"

namespace Velmora {

void PlayerController::OnCreate()
{
    Instance = this;
    ao = Owner().Get<ActorObj>();
}

void PlayerController::Regist()
{
    ActorObj* view = ao.Get();
    EventHub& hub = EventHub::I();
    hub.OnStartMove += Handler(this, &PlayerController::StartMove);
    hub.OnStopMove += Handler(view, &ActorObj::StopMove);
    hub.OnNormalAttack += Handler(view, &ActorObj::NormalAttack);
    hub.OnSpecialAttack += Handler(view, &ActorObj::OnSpecialAttack);
    hub.OnDodgeRoll += Handler(view, &ActorObj::DodgeRoll);
    OpManager::I().OnCustomJoystickInput += Handler(this, &PlayerController::OnJoyStickInput);
    OpManager::I().OnCustomJoystickStop += Handler(this, &PlayerController::OnCustomJoystickStop);
    GameDriver::I().RegFixedUpdate(*this, true);
}

void PlayerController::LevelTransState(bool enter)
{
    CanMoveByPLayer = !enter;
    Camera2D::NotFollowPlayer = enter;
}

void PlayerController::UnRegist()
{
    ActorObj* view = ao.Get();
    EventHub& hub = EventHub::I();
    // Mirrors Regist line by line. A handler added there but not removed here would still act on
    // the view while it rests in its pool.
    hub.OnStartMove -= Handler(this, &PlayerController::StartMove);
    hub.OnStopMove -= Handler(view, &ActorObj::StopMove);
    hub.OnNormalAttack -= Handler(view, &ActorObj::NormalAttack);
    hub.OnSpecialAttack -= Handler(view, &ActorObj::OnSpecialAttack);
    hub.OnDodgeRoll -= Handler(view, &ActorObj::DodgeRoll);
    OpManager::I().OnCustomJoystickInput -= Handler(this, &PlayerController::OnJoyStickInput);
    OpManager::I().OnCustomJoystickStop -= Handler(this, &PlayerController::OnCustomJoystickStop);
    GameDriver::I().RegFixedUpdate(*this, false);
    // Forgets the last direction, or the next Regist would set the player walking before the stick
    // is touched.
    OnCustomJoystickStop();
}

void PlayerController::OnJoyStickInput(Vector2 dir)
{
    move = dir;
    // Compares squares and so needs no root. A direction shorter than 0.00001 counts as a stop.
    continueMove = dir.SqrLength() >= 1e-5f * 1e-5f;
}

void PlayerController::OnCustomJoystickStop()
{
    continueMove = false;
    move = {};
}

void PlayerController::OnCustomInput(HotkeyDefine hotkey, Vector2 value)
{
    if (hotkey == HotkeyDefine::DirectionMove)
        OnJoyStickInput(value);
}

void PlayerController::OnFixedUpdate()
{
    // An idle stick asks for a stop in every step, not just once on release.
    if (continueMove)
        MoveInput(move.x, move.y);
    else
        StopMoveInput();
}

void PlayerController::MoveInput(float x, float y)
{
    // Switched off, a pushed stick raises neither a direction nor a stop.
    if (Enabled)
        DirInput(x, y);
}

void PlayerController::StopMoveInput()
{
    // A stop raised during a level transition would interfere with the walk that the transition is
    // making.
    if (CanMoveByPLayer)
        EventHub::I().NotifyStopMove({});
}

void PlayerController::DirInput(float h, float v)
{
    EventHub::I().NotifyDirInput(Owner().Position(), {h, v});
}

void PlayerController::StartMove(const std::vector<Vector2>& pts, const MoveCallback& moving, const MoveCallback& end)
{
    // Directions are still raised during a transition, so the walk they lead to is refused here.
    // Returning before the callbacks are stored keeps those of the move under way.
    if (!CanMoveByPLayer)
        return;
    m_onMoving = moving;
    m_onEnd = end;
    // The callbacks are called on a copy, because they may start the next move.
    const auto onMoving = [this](Vector2 point) {
        if (const MoveCallback callback = m_onMoving)
            callback(point);
        // Comes after the callback, so a move which that callback starts is already under way when
        // the hub hears of this point.
        EventHub::I().NotifyMoving(point);
    };
    const auto onEnd = [this](Vector2 point) {
        if (const MoveCallback callback = m_onEnd)
            callback(point);
        EventHub::I().NotifyCompleteMove(point);
    };
    ao->Move(pts, onMoving, onEnd);
}

void PlayerController::NormalAttackInput()
{
    // Needs a view that has its Actor, as do the two inputs below.
    EventHub::I().NotifyNormalAttackInput(*ao->Actor);
}

void PlayerController::SpecialAttackInput()
{
    EventHub::I().NotifySpecialAttackInput(*ao->Actor);
}

void PlayerController::DodgeRollInput()
{
    EventHub::I().NotifyDodgeRollInput(*ao->Actor);
}

void PlayerController::Interact()
{
    EventHub::I().NotifyInteract();
}

} // namespace Velmora

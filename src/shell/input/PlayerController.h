#pragma once

#include "shell/GameFwd.h"
#include "shell/Updates.h"
#include "shell/events/PlayerInputEvents.h"
#include "shell/input/HotkeyDefine.h"

namespace Velmora {

// Sits on the player's view and keeps the stick's last direction. In every physics step it raises either that
// direction or a stop; the player manager answers a direction with a short walk, which it hands to the view. It stays
// on the view while that rests in its pool, and works only between Regist and UnRegist.
class PlayerController final : public Behaviour, public IFixedUpdate {
public:
    // The current player's controller; empty before the first battle.
    static inline Weak<PlayerController> Instance;
    static PlayerController& I() { return *Instance; }
    // The master switch of move input.
    static inline bool Enabled = true;

    // Cleared while a level transition moves the player.
    bool CanMoveByPLayer = true;

    void Regist();
    void UnRegist();
    // Takes the player out of the hands of the stick and of the camera's sight, or gives them back.
    void LevelTransState(bool enter);

    void OnJoyStickInput(Vector2 dir);
    void OnCustomJoystickStop();
    // Treats DirectionMove as the stick.
    void OnCustomInput(HotkeyDefine hotkey, Vector2 value);

    void MoveInput(float x, float y);
    void StopMoveInput();
    void DirInput(float h, float v);
    void NormalAttackInput();
    void SpecialAttackInput();
    void DodgeRollInput();
    void Interact();

    void OnCreate() override;
    void OnFixedUpdate() override;

private:
    void StartMove(const std::vector<Vector2>& pts, const MoveCallback& moving, const MoveCallback& end);

    Weak<ActorObj> ao;
    Vector2 move;
    bool continueMove = false;
    // Those of the latest move. Kept here, since capturing them would allocate in every step of a walk.
    MoveCallback m_onMoving;
    MoveCallback m_onEnd;
};

} // namespace Velmora

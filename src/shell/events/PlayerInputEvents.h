#pragma once

#include "framework/geometry/Pos.h"
#include "shell/GameFwd.h"

namespace Velmora {

// Told the position, in world units, that a walk has reached.
using MoveCallback = std::function<void(Vector2)>;

// What the player asks their creature to do, and the answers that move its view.
struct PlayerInputEvents {
    // The stick points along `dir` while the player stands at `start`. Answers whether a move was started.
    Query<bool(Vector2, Vector2)> OnDirInput;
    bool NotifyDirInput(Vector2 start, Vector2 dir) { return OnDirInput(start, dir).value_or(false); }

    // The player's facing direction was set (the player is passed).
    Event<Actor&> OnUpdateDir;
    void NotifyUpdateDir(Actor& actor) { OnUpdateDir(actor); }

    // Walk the player's view along `pts`. A listener copies what it keeps; either callback may be empty.
    Event<const std::vector<Vector2>&, const MoveCallback&, const MoveCallback&> OnStartMove;
    void NotifyStartMove(const std::vector<Vector2>& pts, const MoveCallback& moving, const MoveCallback& end)
    {
        OnStartMove(pts, moving, end);
    }
    void NotifyStartMove(const std::vector<Pos>& pts, const std::function<void(Pos)>& moving,
                         const std::function<void(Pos)>& end);

    // The player's view moved one step (new position).
    Event<Vector2> OnMoving;
    void NotifyMoving(Vector2 pos) { OnMoving(pos); }

    // The player's view reached the end of a move (position).
    Event<Vector2> OnCompleteMove;
    void NotifyCompleteMove(Vector2 pos) { OnCompleteMove(pos); }

    // Stop the player's view; `end` may be empty.
    Event<const std::function<void()>&> OnStopMove;
    void NotifyStopMove(const std::function<void()>& end) { OnStopMove(end); }

    // Asks whether the player can push something along `dir`.
    Query<bool(Vector2, Vector2)> OnTryPushSth;
    bool NotifyTryPushSth(Vector2 start, Vector2 dir) { return OnTryPushSth(start, dir).value_or(false); }

    // The `...Input` events are requests; the player manager answers each with the event after it.
    Event<Actor&> OnNormalAttackInput;
    void NotifyNormalAttackInput(Actor& actor) { OnNormalAttackInput(actor); }

    Event<Actor&> OnNormalAttack;
    void NotifyNormalAttack(Actor& actor) { OnNormalAttack(actor); }

    Event<Actor&> OnSpecialAttackInput;
    void NotifySpecialAttackInput(Actor& actor) { OnSpecialAttackInput(actor); }

    Event<Actor&> OnSpecialAttack;
    void NotifySpecialAttack(Actor& actor) { OnSpecialAttack(actor); }

    Event<Actor&> OnDodgeRollInput;
    void NotifyDodgeRollInput(Actor& actor) { OnDodgeRollInput(actor); }

    Event<Actor&> OnDodgeRoll;
    void NotifyDodgeRoll(Actor& actor) { OnDodgeRoll(actor); }

    Event<> OnInteract;
    void NotifyInteract() { OnInteract(); }
};

} // namespace Velmora

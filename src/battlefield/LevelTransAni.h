#pragma once

#include "engine/animation/AnimationEventListener.h"
#include "shell/GameFwd.h"
#include "shell/Prelude.h"

namespace Engine {
class Animator;
}

namespace Velmora {

// The lift that frames every room. Its state "close" sets the player down and ends with the start of the battle;
// "open" fetches him when the field is clear. From the start of "open" until the end of the next "close" the player
// cannot move and the camera stands still. The clips call the doors and the sounds by name.
class LevelTransAni final : public Behaviour, public AnimationEventListener {
public:
    using Action = std::function<void()>;

    // Made on first use, under the map scene manager's `LevelTransCanvas`.
    static LevelTransAni& I();
    // Puts a lift that exists away, without running its callback.
    static void Cancel();

    // `end` runs once, when the animation is over.
    void ShowCloseAni(Action end);
    void ShowOpenAni(Action end);
    void ShowIdleAni();

    void Bind(Fields& fields) override;
    void OnCreate() override;
    bool OnAnimationEvent(std::string_view name) override;

private:
    void Begin();
    Routine Arrive();
    Routine Depart();
    bool HasArrived() const;
    Routine PlayerMoveToCenter();
    Routine PlayerMove();
    void Enter(std::string_view state);

    void OpenEnd();
    void CloseEnd();
    void CloseAni();
    void DoorOpen();
    void DoorClose();

    static inline Weak<LevelTransAni> i;

    Ref<Engine::Animator> Animator;
    Ref<SceneObject> MoveTrans; // the player's view follows it through the door
    Ref<SceneObject> ObjCanvans1;
    Action Action_EndOpenAni;
    Action Action_EndShowCloseAni;
    bool openEnd = false;
    Ref<ActorObj> PlayerObj;
    std::optional<Vector2> end_pos; // where the last "open" left the player's view
};

} // namespace Velmora

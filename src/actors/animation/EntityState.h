#pragma once

#include "shell/Prelude.h"

namespace Velmora {

class AnimationBaseMachine;

// One phase of a body's animation, such as "idle" or "death". It knows how long it lasts, what may interrupt it and
// what follows it. The animation-state table gives each id its weight and its kind (see AnimationStateKinds.h).
class EntityState : public Object {
public:
    // What each frame's Update reads comes first, and fits in the first line with the header of Object: the two
    // flags, declared first, fill the bytes that Object leaves free at its end (Update reads the first; a walking
    // actor's request reads the second). Then comes the rest of what that request reads in every step: the weight,
    // the id and the direction.
    bool IsEnd = false;
    bool HasUprightClips = false;     // its machine has a clip of it seen from the front or from behind
    Weak<AnimationBaseMachine> Outer; // empty once the machine has dropped this state
    float age = 0;                    // seconds since it was entered

private:
    float duration = 0;

public:
    int32_t Weight = 0;
    std::string ID;

private:
    std::string m_direction;

public:
    std::string AniName;                 // the clip last played for this state
    std::function<void()> Action_Exit;   // runs at the end of OnEnter
    std::function<void()> Action_OnExit; // runs at the end of OnExit

    // Seconds. A state whose duration is not positive never ends by itself.
    float Duration() const { return duration; }
    // 0 stands for the length of the clip.
    void SetDuration(float value);
    // True from the state's last frame on.
    bool StateNearEnd() const;

    // One of AnimationDirection; empty when there is none yet, and always for a state that is not directional.
    const std::string& Direction() const { return m_direction; }
    virtual bool IsDirectional() const { return false; }
    void SetDirection(const std::string& direction);

    virtual void OnEnter();
    virtual void OnExit();
    // Pause and resume through the machine, which keeps count of the reasons.
    virtual void Pause();
    virtual void Restart(const std::string& reason);
    virtual void Update(float seconds);
    virtual void ResetAni();
    // Chooses what follows when nothing is queued.
    virtual void StateEnd();
    virtual bool CanEnterThisState(const EntityState& next) const { return next.Weight >= Weight; }
    // Reports the end, which may release the view, and moves on if the machine is still there.
    void End();

protected:
    virtual void OnDirectionChanged() {}
    // Does nothing when the machine has no such state.
    void ChangeTo(const std::string& id);
    float ClipLength() const;

private:
    float OrlSpeed = 1;
};

} // namespace Velmora

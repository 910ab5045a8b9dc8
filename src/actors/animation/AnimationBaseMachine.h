#pragma once

#include "actors/animation/AnimationNames.h"
#include "actors/animation/EntityState.h"
#include "shell/Prelude.h"
#include "shell/Updates.h"

namespace Velmora {

// The animation states of one view: the running one, at most one queued, and the reasons for which it is paused. It
// stops with the game's time unless the running state was requested with IgnoreFreeze. It lives on a pooled object,
// so AnimationStatesManager adds it for each use and removes it afterwards. A subclass does the playing.
class AnimationBaseMachine : public Behaviour, public IUpdate {
public:
    // What the update and frame hooks of every machine read first: the running state and the two flags below.
    Ref<EntityState> CurState;

private:
    bool IgnoreFreezeSwitch = false;
    bool remove = false;
    // Units ask for their walk or their rest in every step, so the states of those two ids are kept at hand, found
    // again whenever the states change; null while the machine has none.
    EntityState* m_walk = nullptr;
    EntityState* m_rest = nullptr;

public:
    std::string Token;
    std::vector<std::string> ClipNames;
    Ref<EntityState> NextState;
    AnimationStateAddFlag AddFlag; // of the last request that entered a state

    // One of each id.
    const std::vector<Ref<EntityState>>& States() const { return m_states; }
    EntityState* FindState(std::string_view id) const;
    // FindState of AnimationStateName::Move and Idle, without a search.
    EntityState* WalkState() const { return m_walk; }
    EntityState* RestState() const { return m_rest; }
    // A state taken out that is running goes on running until it is left.
    void TakeOut(EntityState& state);
    bool HasClip(std::string_view name) const { return ListContains(ClipNames, name); }
    bool IsRemoved() const { return remove; }
    bool IsIgnoreFreeze() const { return AddFlag.IgnoreFreeze; }

    // Takes up the states and clips that the subclass has found for this use.
    virtual void Add();
    virtual void Remove();

    // Paused until every reason given has been taken back.
    void Puase(const std::string& reason);
    void Restart(const std::string& reason);
    void OnGameFreeze(bool freeze);

    virtual float Speed() const = 0;
    virtual void SetSpeed(float speed) = 0;
    virtual void PlayStateAnimation(EntityState& state);
    virtual void PlayAnimation(const std::string& aniName, int layer) = 0;
    virtual void PlayCrossfade(const std::string& aniName, float crossFade, int layer) = 0;
    // Seconds; 0 for an unknown clip.
    virtual float GetAnimationLenth(const std::string& aniName) const = 0;
    virtual void DoFlip(Vector2 dir) = 0;
    void Stop() { SetSpeed(0); }

    void OnUpdate(float seconds) override;
    void OnCreate() override;
    void OnEnable() override;
    void OnFrame() override;
    void OnDestroy() override;

protected:
    // Finds the parts of the view.
    virtual void Init() = 0;
    // For Add: a state of an id that the machine lacks.
    void TakeUp(Ref<EntityState> state);

private:
    void FindStepStates();

    std::vector<Ref<EntityState>> m_states;
    std::vector<std::string> pauseReason;
};

} // namespace Velmora

#pragma once

#include "shell/Prelude.h"
#include "shell/Updates.h"

namespace Engine {
class Animator;
struct AnimatorStateInfo;
} // namespace Engine

namespace Velmora {

class DeathRingEdge;

// The four walls that close in on the player during a boss fight. From the end of their "born" state they move, push
// and hurt. The ring plays "dead" and destroys itself when the boss is gone, and goes at once when the battle ends.
class DeathRingObj final : public Behaviour, public IUpdate {
public:
    // World units between opposite edges.
    float verticalGap() const;
    float horizontalGap() const;

    void Bind(Fields& fields) override;
    void OnCreate() override;
    void OnDestroy() override;
    void OnUpdate(float deltaTime) override;

private:
    void OnCollisionWithPlayer();
    void OnRemoveDeathRing();
    void OnForceRemoveDeathRing();
    void OnGameFreeze(bool freeze);
    void OnStateExit(const AnimatorStateInfo& state);

    Ref<Animator> Ani;
    Ref<DeathRingEdge> UpEdge;
    Ref<DeathRingEdge> DownEdge;
    Ref<DeathRingEdge> LeftEdge;
    Ref<DeathRingEdge> RightEdge;
    bool m_effecting = false; // closing in and hurting
    bool m_ending = false;
};

} // namespace Velmora

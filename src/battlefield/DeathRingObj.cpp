/*
 * Runs the closing ring as a small state machine driven by its animator. Leaving "born" sets
 * m_effecting, which lets OnUpdate move the edges and lets contacts be reported; a removal clears
 * it and sets m_ending, and leaving "dead" destroys the ring. Edge positions are the only record
 * of the ring's size, so both gaps are measured from them.
 */
#include "battlefield/DeathRingObj.h"

#include "actors/animation/AnimatorStateBehaviour.h"
#include "battlefield/GameConfig.h"
#include "battlefield/view/DeathRingEdge.h"
#include "engine/animation/Animator.h"
#include "engine/physics/Collider.h"
#include "progress/Player.h"
#include "shell/EventHub.h"
#include "shell/GameDriver.h"

namespace Velmora {

void DeathRingObj::Bind(Fields& fields)
{
    fields.Required("Ani", Ani);
    fields.Required("UpEdge", UpEdge);
    fields.Required("DownEdge", DownEdge);
    fields.Required("LeftEdge", LeftEdge);
    fields.Required("RightEdge", RightEdge);
}

void DeathRingObj::OnCreate()
{
    const GameConfig& config = GameConfig::I();
    // Each edge stands half the starting size from the centre: a height of 21 puts them at 10.5
    // and -10.5.
    UpEdge->Owner().SetLocalPosition({0, config.DeathRingStartHeight / 2});
    DownEdge->Owner().SetLocalPosition({0, -config.DeathRingStartHeight / 2});
    RightEdge->Owner().SetLocalPosition({config.DeathRingStartWidth / 2, 0});
    LeftEdge->Owner().SetLocalPosition({-config.DeathRingStartWidth / 2, 0});
    for (DeathRingEdge* edge : {UpEdge.Get(), DownEdge.Get(), LeftEdge.Get(), RightEdge.Get()})
        edge->Action_OnCollisionWithPlayer += Handler(this, &DeathRingObj::OnCollisionWithPlayer);

    // The hub holds its listeners weakly, so these end with the ring.
    EventHub& hub = EventHub::I();
    hub.OnRemoveDeathRing += Handler(this, &DeathRingObj::OnRemoveDeathRing);
    hub.OnForceRemoveDeathRing += Handler(this, &DeathRingObj::OnForceRemoveDeathRing);
    hub.OnGameFreeze += Handler(this, &DeathRingObj::OnGameFreeze);
    GameDriver::I().RegUpdate(*this, true);
    AnimatorStateBehaviour::Regist(
        *Ani, AnimatorStateBehaviour::StateType::OnStateExit,
        [this](const AnimatorStateInfo& state, int) { OnStateExit(state); }, this);
}

void DeathRingObj::OnDestroy()
{
    GameDriver::I().RegUpdate(*this, false);
}

float DeathRingObj::verticalGap() const
{
    return std::abs(UpEdge->Owner().LocalPosition().y - DownEdge->Owner().LocalPosition().y);
}

float DeathRingObj::horizontalGap() const
{
    return std::abs(LeftEdge->Owner().LocalPosition().x - RightEdge->Owner().LocalPosition().x);
}

// Both edges of a pair move by the full step, so the gap closes at twice the configured speed.
// With the default numbers the height goes from 21 to 10.5 at 0.42 a second and the width from 30
// to 15 at 0.6, so both take about 25 seconds.
void DeathRingObj::OnUpdate(float deltaTime)
{
    if (!m_effecting)
        return;
    const GameConfig& config = GameConfig::I();
    // AlertDown lowers the size at which the ring stops: at 0.2, an end height of 10.5 becomes
    // 8.4.
    const float share = 1 - Player::I().AlertDown;
    // The gap is tested before the move, so the last step may end slightly below the limit.
    if (verticalGap() > config.DeathRingEndHeight * share) {
        const Vector2 step{0, config.DeathRingVerticalSpeed * deltaTime};
        UpEdge->Move(-step);
        DownEdge->Move(step);
    }
    if (horizontalGap() > config.DeathRingEndWidth * share) {
        const Vector2 step{config.DeathRingHorizontalSpeed * deltaTime, 0};
        LeftEdge->Move(step);
        RightEdge->Move(-step);
    }
}

void DeathRingObj::OnCollisionWithPlayer()
{
    // Contacts go on being reported behind the pause screen.
    if (m_effecting && !GameDriver::I().TimeFreeze())
        EventHub::I().NotifyActorTouchNoneActor(Player::I(), "deathring");
}

// The ring stops hurting at once, while the object stays until its "dead" state is left.
void DeathRingObj::OnRemoveDeathRing()
{
    Ani->SetTrigger("end");
    m_effecting = false;
    m_ending = true;
    for (const Ref<Collider>& collider : Owner().GetAllInChildren<Collider>(true))
        collider->SetEnabled(false);
}

void DeathRingObj::OnForceRemoveDeathRing()
{
    m_effecting = false;
    m_ending = true;
    Owner().Destroy();
}

void DeathRingObj::OnGameFreeze(bool freeze)
{
    // This also holds back the state exits that start and destroy the ring.
    Ani->speed = freeze ? 0 : 1;
}

void DeathRingObj::OnStateExit(const AnimatorStateInfo& state)
{
    // If the removal came during "born", m_ending keeps the ring from becoming active as that
    // state is left.
    if (state.IsName("born"))
        m_effecting = !m_ending;
    else if (state.IsName("dead"))
        Owner().Destroy();
}

} // namespace Velmora

/*
 * Turns a touch by an enemy or the death ring into damage followed by a timed ghost phase. Both
 * touch handlers lead to EnterPhase, which deals the damage, announces the phase and starts a
 * timer. EndPhase closes it, called by that timer or early by the end of a battle; ghostTaskID
 * links the two and is empty when no phase is running.
 */
#include "skills/mapobjects/CollisionDamageFuncs.h"

#include "actors/ActorExt.h"
#include "actors/ActorManager.h"
#include "base/ScopeExit.h"
#include "progress/Player.h"
#include "shell/EventHub.h"
#include "skills/damage/DamageCalc.h"
#include "skills/timing/SkillTimeEX.h"

namespace Velmora {

namespace {

constexpr float BasePhaseSeconds = 1;

float PhaseSeconds(const Actor& actor)
{
    const Player* player = Player::GetPlayer();
    // Only the player's phase grows with its skill nodes: a PhaseTimeAddScale of 0.05 and 4 nodes
    // give 1 + 0.05 * 4 = 1.2 seconds.
    if (&actor != player)
        return BasePhaseSeconds;
    return BasePhaseSeconds + player->PhaseTimeAddScale * static_cast<float>(player->AllSkillNodes.size());
}

} // namespace

void CollisionDamageFuncs::OnAttach()
{
    MapActorFuncs::OnAttach();
    Listen(EventHub::I().OnActorTouchNoneActor, &CollisionDamageFuncs::OnActorTouchNoneActor);
    Listen(EventHub::I().OnBattleEndLogic, &CollisionDamageFuncs::OnBattleEndLogic);
}

void CollisionDamageFuncs::OnActorTouch(Actor& actor, Actor* by)
{
    if (!by || !IsOwner(&actor) || actor.State != ActorState::Alive || !ActorExt::IsEnemy(actor, *by))
        return;
    if (actor.PhaseKill)
        ActorManager::I().ActorDie(*by, &actor, nullptr);
    if (!BattleEnd())
        EnterPhase(actor, by);
}

void CollisionDamageFuncs::OnActorTouchNoneActor(Actor& actor, const std::string& tag)
{
    if (IsOwner(&actor) && actor.State == ActorState::Alive && tag == "deathring")
        EnterPhase(actor, nullptr);
}

void CollisionDamageFuncs::EnterPhase(Actor& target, const Actor* by)
{
    // The target is a ghost only after the damage, which can fire organs whose talent leads back here.
    if (target.IsGhost || ListContains(m_beingHurt, Weak<Actor>(target)))
        return;
    m_beingHurt.emplace_back(target);
    const ScopeExit done([this] { m_beingHurt.pop_back(); });

    // With a BossDamage of 1, a boss's touch deals 2. The death ring passes no toucher and deals
    // 1.
    DamageCalc::Excute(nullptr, target, by && ActorExt::IsBoss(*by) ? target.BossDamage + 1 : 1);
    if (Owner->IsDead())
        return;
    EventHub::I().NotifyEnterPhasedState(target, true);
    const auto end = [this, ghost = Ref<Actor>(target)] { EndPhase(*ghost); };
    ghostTaskID = SkillTimeEX::AddTimeTask(*this, PhaseSeconds(target), end, true);
}

void CollisionDamageFuncs::EndPhase(Actor& target)
{
    ghostTaskID.clear();
    EventHub::I().NotifyEnterPhasedState(target, false);
}

void CollisionDamageFuncs::OnBattleEndLogic()
{
    if (ghostTaskID.empty())
        return;
    // The timer goes first, while its ID is still known: EndPhase clears the ID, and a timer left
    // running would announce the end a second time.
    SkillTimeEX::RemovetimeTask(*this, ghostTaskID);
    EndPhase(*Owner);
}

} // namespace Velmora

// The nine behaviours. Transitions out of one state are tried in the order in which they are written.

#include "actors/Actor.h"
#include "actors/ActorExt.h"
#include "actors/ActorManager.h"
#include "actors/ai/AIExt.h"
#include "actors/ai/AISteps.h"
#include "data/rows/ActorRows.h"
#include "progress/Player.h"

namespace Velmora::AIExt {
namespace {

constexpr float AttackInterval = 1.0f;
constexpr float BlastTriggerRange = 2.0f;
constexpr float LingerRange = 1.0f;

// What the states of a hunting unit share: the enemy that it has picked. Their actions and conditions capture the unit
// itself beside the hunt, so that a tick finds both in its callback rather than one through the other.
struct Hunt final : Object {
    bool TargetWithin(const Actor& self, float range) const
    {
        return target && ActorExt::IsInRange(self, *target, range);
    }
    bool LiveTargetWithin(const Actor& self, float range) const
    {
        return TargetWithin(self, range) && !target->IsDead();
    }
    bool TargetLost(const Actor& self) const { return !LiveTargetWithin(self, self.SightRange); }

    Ref<Actor> target;
};

TargetGetter TargetOf(const Ref<Hunt>& hunt)
{
    return [hunt] { return hunt->target.Get(); };
}

std::function<void()> Halt(Actor& a)
{
    return [self = Ref(&a)] { NotifyActorAIKeepMoving(*self, false); };
}

bool HasEnemyWithin(const Actor& a, float range)
{
    return ActorExt::GetFirstActorInRange(a, range, false, [&a](Actor& other) { return ActorExt::IsEnemy(a, other); });
}

// The start state, which leads to `next` once there is a target.
Ref<Hunt> AddFinding(StateMachine& sm, Actor& a, const std::string& next)
{
    Ref<Hunt> hunt = Make<Hunt>();
    // Most ticks of a hunting unit read it, in a block of its own.
    sm.ReadsAlso(hunt.Get());
    const auto record = [hunt](State& state, Actor* target) {
        hunt->target = target;
        state.SetData(AI::ActorState::CurrentTarget, hunt->target);
    };
    sm.NewState("findingTarget")
        .AsDefault()
        .Run(MakeFindingTarget(a, [record](State& state, Actor& found) { record(state, &found); }))
        .OnRunIn([hunt, record, self = Ref(&a)](State* state) {
            // A lost target that stayed recorded would send the unit straight back, and it would never look again.
            if (state && hunt->TargetLost(*self))
                record(*state, nullptr);
        });
    sm.Trans().From("findingTarget").To(next).When([hunt](State&) { return hunt->target.Get() != nullptr; });
    return hunt;
}

Ref<Hunt> AddFindingAndChasing(StateMachine& sm, Actor& a)
{
    Ref<Hunt> hunt = AddFinding(sm, a, "chasing");
    // Most enemies chase in every frame: the step reads the hunt directly rather than through a getter of its target.
    sm.NewState("chasing")
        .Run([hunt, self = Ref(&a)](State&, float) {
            if (const Actor* target = hunt->target.Get())
                Chase(*self, *target);
        })
        .OnRunOut(Halt(a));
    return hunt;
}

void GiveUpWhenLost(StateMachine& sm, Actor& a, const Ref<Hunt>& hunt, const std::string& from)
{
    sm.Trans().From(from).To("findingTarget").When([hunt, self = Ref(&a)](State&) { return hunt->TargetLost(*self); });
}

void BuildHoldAttack(StateMachine& sm, Actor& a)
{
    const Ref<Hunt> hunt = AddFinding(sm, a, "attacking");
    sm.NewState("attacking").Run(MakeAttack(TargetOf(hunt), AttackInterval));
    sm.Trans().From("attacking").To("findingTarget").When([hunt, self = Ref(&a)](State&) {
        return !hunt->LiveTargetWithin(*self, self->AttackRange);
    });
}

void BuildChase(StateMachine& sm, Actor& a)
{
    GiveUpWhenLost(sm, a, AddFindingAndChasing(sm, a), "chasing");
}

Ref<Hunt> BuildChaseAttack(StateMachine& sm, Actor& a)
{
    Ref<Hunt> hunt = AddFindingAndChasing(sm, a);
    sm.NewState("attacking").Run(MakeAttack(TargetOf(hunt), AttackInterval)).OnRunIn([](State* state) {
        Require(state).SetData(AI::ActorState::ReadyToLeave, 0.0f);
    });
    const auto inReach = [hunt, self = Ref(&a)](State&) { return hunt->TargetWithin(*self, self->AttackRange); };
    sm.Trans().From("chasing").To("attacking").When(inReach);
    sm.Trans().From("attacking").To("chasing").When(std::not_fn(inReach));
    GiveUpWhenLost(sm, a, hunt, "chasing");
    GiveUpWhenLost(sm, a, hunt, "attacking");
    return hunt;
}

void BuildChaseEscapeAttack(StateMachine& sm, Actor& a)
{
    const Ref<Hunt> hunt = BuildChaseAttack(sm, a);
    sm.NewState("escaping").Run(MakeEscaping(a, TargetOf(hunt))).OnRunOut(Halt(a));
    sm.Trans().From("chasing|attacking").To("escaping").When([hunt, self = Ref(&a)](State&) {
        return hunt->TargetWithin(*self, self->EscapeRange);
    });
    sm.Trans().From("escaping").To("findingTarget").When([hunt, self = Ref(&a)](State&) {
        return !hunt->LiveTargetWithin(*self, self->EscapeRange);
    });
}

void BuildFollowPlayer(StateMachine& sm, Actor& a)
{
    const Ref<Actor> player = Player::GetPlayer();
    const auto playerLives = [player](State&) { return player && !player->IsDead(); };
    sm.NewState("following").AsDefault().Run(MakeChasing(a, [player] { return player.Get(); }));
    sm.NewState("idle");
    sm.Trans().From("following").To("idle").When(std::not_fn(playerLives));
    sm.Trans().From("idle").To("following").When(playerLives);
}

void BuildExplosiveBot(StateMachine& sm, Actor& a)
{
    const Ref<Actor> self = a;
    sm.NewState("finding").AsDefault().Run(MoveToEnemysCenterPos(a));
    sm.NewState("explosion").OnRunIn([self, machine = Weak(&sm)](State*) {
        if (self->IsDead())
            return;
        ActorManager::I().ActorDie(*self);
        // The death has destroyed the machine already, unless it was vetoed.
        machine->Destroy();
    });
    sm.Trans().From("finding").To("explosion").When([self](State&) {
        return HasEnemyWithin(*self, BlastTriggerRange);
    });
}

void BuildTroubleMaker(StateMachine& sm, Actor& a)
{
    sm.NewState("finding").AsDefault().Run([self = Ref(&a)](State&, float) {
        const auto isTrap = [](Actor& other) { return other.actorType == ActorType::Trap; };
        if (const Actor* trap = ActorExt::GetNearestActor(*self, isTrap))
            MoveToDestination(*self, trap->Position());
    });
}

void BuildStinkyBug(StateMachine& sm, Actor& a)
{
    sm.NewState("moving").AsDefault().Run(MoveToEnemysCenterPos(a));
}

void BuildExplosiveChild(StateMachine& sm, Actor& a)
{
    const Ref<Actor> self = a;
    sm.NewState("finding").AsDefault().Run(MoveToEnemysCenterPos(a));
    sm.NewState("idle");
    sm.Trans().From("finding").To("idle").When([self](State&) {
        return ActorExt::Distance(self->Pos(), ActorExt::GetEnemysCenterPos(*self)) < ArrivalDistance;
    });
    sm.Trans().From("idle").To("finding").When([self](State&) { return !HasEnemyWithin(*self, LingerRange); });
}

} // namespace

StateMachine* CreateAI(Actor& a)
{
    const auto build = [&a](auto builder) {
        StateMachine& sm = MakeSureSM(a);
        builder(sm, a);
        return &sm;
    };
    switch (a.Csv ? a.Csv->ai_type : AIType::Dummy) {
    case AIType::HoldAttack: return build(BuildHoldAttack);
    case AIType::Chase: return build(BuildChase);
    case AIType::ChaseAttack: return build(BuildChaseAttack);
    case AIType::ChaseEscapeAttack: return build(BuildChaseEscapeAttack);
    case AIType::FollowPlayer: return build(BuildFollowPlayer);
    case AIType::ExplosiveBot: return build(BuildExplosiveBot);
    case AIType::TroubleMaker: return build(BuildTroubleMaker);
    case AIType::StinkyBug: return build(BuildStinkyBug);
    case AIType::ExplosiveChild: return build(BuildExplosiveChild);
    case AIType::Dummy: break;
    }
    return nullptr;
}

} // namespace Velmora::AIExt

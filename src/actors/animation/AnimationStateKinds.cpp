/*
 * Gives the kinds of animation state what sets them apart from a plain EntityState: how they turn
 * the body, how fast they play and which state follows their end. The OnEnter overrides do their
 * own part first and then hand over to EntityState::OnEnter. MakeState turns a class name into a
 * new object, whose ID, Weight and Outer are still to be filled in by the callers.
 */
#include "actors/animation/AnimationStateKinds.h"

#include "actors/animation/AnimationBaseMachine.h"

namespace AnimationVelmora {

using namespace Base;
namespace AnimationDirection = Velmora::AnimationDirection;
namespace AnimationStateName = Velmora::AnimationStateName;

void IdleState::OnEnter()
{
    Outer->DoFlip(Vector2::Left);
    EntityState::OnEnter();
}

void HurtState::OnEnter()
{
    Outer->PlayCrossfade(AnimationStateName::Hurt, HurtDuratime, 0);
    EntityState::OnEnter();
}

void Skill::OnEnter()
{
    // The limit can only speed the clip up: 1.2 s under a limit of 0.8 s plays at 1.5, while a
    // limit of 2 s, or of 0, gives 1. Without a limit the speed stays as it is.
    if (const std::optional<float> limit = Outer->AddFlag.StateLenth) {
        const float length = ClipLength();
        Outer->SetSpeed(*limit != 0 && *limit <= length ? length / *limit : 1);
    }
    EntityState::OnEnter();
}

void Active::StateEnd()
{
    ChangeTo(AnimationStateName::ActiveIdle);
}

void InActive::StateEnd()
{
    ChangeTo(AnimationStateName::Idle);
}

void DirectionalState::FaceDirection()
{
    if (Direction() == AnimationDirection::Right)
        Outer->DoFlip(Vector2::Right);
    else if (Direction() == AnimationDirection::Left)
        Outer->DoFlip(Vector2::Left);
}

void MoveState::OnDirectionChanged()
{
    // The flip alone is not enough, as the clip's name depends on the direction too.
    FaceDirection();
    Outer->PlayStateAnimation(*this);
}

void AttackState::OnEnter()
{
    // A direction of up or down, or none, counts as left here, whereas FaceDirection would keep
    // the former flip.
    Outer->DoFlip(Direction() == AnimationDirection::Right ? Vector2::Right : Vector2::Left);
    EntityState::OnEnter();
}

bool AttackState::CanEnterThisState(const EntityState& next) const
{
    return !next.Is<IdleState>() && EntityState::CanEnterThisState(next);
}

namespace {

template <class Kind>
Ref<EntityState> New()
{
    return Make<Kind>();
}

constexpr std::pair<std::string_view, Ref<EntityState> (*)()> Kinds[] = {
    {"Active", New<Active>},
    {"ActiveIdle", New<ActiveIdle>},
    {"AttackState", New<AttackState>},
    {"Born", New<Born>},
    {"DieState", New<DieState>},
    {"DodgeRollState", New<DodgeRollState>},
    {"EmptyState", New<EmptyState>},
    {"Gainloot", New<Gainloot>},
    {"Generate", New<Generate>},
    {"HurtState", New<HurtState>},
    {"IdleState", New<IdleState>},
    {"InActive", New<InActive>},
    {"InActiveIdle", New<InActiveIdle>},
    {"MoveState", New<MoveState>},
    {"ReBorn", New<ReBorn>},
    {"Skill", New<Skill>},
    {"Skill1", New<Skill1>},
    {"Skill2", New<Skill2>},
    {"UseItem", New<UseItem>},
};

} // namespace

Ref<EntityState> MakeState(std::string_view className)
{
    for (const auto& [name, make] : Kinds)
        if (name == className)
            return make();
    return nullptr;
}

} // namespace AnimationVelmora

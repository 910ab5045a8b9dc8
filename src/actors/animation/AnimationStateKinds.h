#pragma once

#include "actors/animation/EntityState.h"

// The kinds of animation state that the table's `className` column can name. Bodies are drawn facing left, so "flipped"
// is facing right.
namespace AnimationVelmora {

using Velmora::EntityState;

class Born final : public EntityState {};
class DieState final : public EntityState {};
class EmptyState final : public EntityState {};
class Generate final : public EntityState {};
class ReBorn final : public EntityState {};
class Skill2 final : public EntityState {};
class UseItem final : public EntityState {};

// Faces left.
class IdleState final : public EntityState {
public:
    void OnEnter() override;
};

class HurtState final : public EntityState {
public:
    float HurtDuratime = 0.2f;
    void OnEnter() override;
};

// Speeds its clip up to fit the request's StateLenth.
class Skill : public EntityState {
public:
    void OnEnter() override;
};

class Skill1 final : public Skill {};

// Something switched on, such as a chest that opens, and then staying on.
class Active final : public EntityState {
public:
    void StateEnd() override;
};

class ActiveIdle final : public EntityState {
public:
    void StateEnd() override {} // stays
};

class InActive final : public EntityState {
public:
    void StateEnd() override;
};

class InActiveIdle final : public EntityState {
public:
    void StateEnd() override {} // stays
};

// Base of the kinds that have a clip for each direction.
class DirectionalState : public EntityState {
public:
    bool IsDirectional() const final { return true; }

protected:
    // Up and down leave the flip as it is.
    void FaceDirection();
};

class MoveState final : public DirectionalState {
    void OnDirectionChanged() override;
};

class Gainloot final : public DirectionalState {
    void OnDirectionChanged() override { FaceDirection(); }
};

// Standing still does not interrupt it.
class AttackState final : public DirectionalState {
public:
    void OnEnter() override;
    bool CanEnterThisState(const EntityState& next) const override;
};

class DodgeRollState final : public DirectionalState {
public:
    bool CanEnterThisState(const EntityState& /*next*/) const override { return false; }
};

// None for an unknown name.
Base::Ref<EntityState> MakeState(std::string_view className);

} // namespace AnimationVelmora

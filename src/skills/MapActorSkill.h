#pragma once

#include "skills/Skill.h"

namespace Velmora {

// A skill that belongs to an actor, and hears of actors touching each other while it is attached.
class MapActorSkill : public Skill {
public:
    explicit MapActorSkill(Actor& owner);

    // Weak until the skill is first attached, so that an actor who is never born does not keep itself alive through
    // its skills. From then on the skill holds its owner, and removal from the owner's list breaks the cycle.
    Weak<Actor> Owner;

    void OnAttach() override;
    bool CanDamageTarget(const Actor& target) const override;
    // The owner was touched; `by` is none when the other collider carries no actor.
    virtual void OnActorTouch(Actor& /*actor*/, Actor* /*by*/) {}

protected:
    bool IsOwner(const Actor* actor) const { return actor && actor == Owner.Get(); }
    // For kinds that are used without being attached.
    void HoldOwner() { m_heldOwner = Owner; }

private:
    Ref<Actor> m_heldOwner;
};

} // namespace Velmora

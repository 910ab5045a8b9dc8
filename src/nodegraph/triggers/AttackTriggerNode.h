#pragma once

#include "nodegraph/triggers/SkillTriggerNode.h"

namespace Velmora {

// The plain timer. Its brain keeps the time, or each object of the effector that it hangs on.
class AttackTriggerNode : public SkillTriggerNode,
                          public INoActorTrigger,
                          public IIntervalPosTrigger,
                          public IIntervalTransTrigger {
public:
    void Trigger(Actor* sender) override { Fire<INoActorEffect>(sender); }
    void TriggerWithPos(Actor* sender, Vector2 pos) override { Fire<IEffectWithPos>(sender, pos); }
    void TriggerWithTrans(Actor* sender, SceneObject* trans) override { Fire<IEffectWithTrans>(sender, trans); }
};

} // namespace Velmora

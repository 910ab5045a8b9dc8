#pragma once

#include "nodegraph/triggers/SkillTriggerNode.h"

namespace Velmora {

// Passes one kind of event of its parent on to its children, with the actors concerned.
class IndirectTriggerNode final : public SkillTriggerNode, public IActorEventTrigger {
public:
    void TriggerEvent(Actor* sender, NodeEvent eve, const ActorList& actors) override;

private:
    void FireAt(Actor* sender, const ActorList& actors);
};

} // namespace Velmora

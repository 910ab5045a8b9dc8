#pragma once

#include "nodegraph/triggers/SkillTriggerNode.h"
#include "shell/GameFwd.h"

namespace Velmora {

// A timer that spreads its buffs: as areas on the floor or, when it is of the aura type, around what carries it.
class DiffuseTriggerNode final : public SkillTriggerNode, public IIntervalPosTrigger, public INoActorTrigger {
public:
    bool IsAura() const { return NodeType == EnumNodeType::Aura; }

    void TriggerWithPos(Actor* sender, Vector2 pos) override { Fire<IEffectWithPos>(sender, pos); }
    void Trigger(Actor* sender) override { Fire<INoActorEffect>(sender); }

    void StartEffect() override;
    void EndEffect() override;
    void AttachChildNode(SkillNode& child) override;
    void DetachFromChildNode(SkillNode& child) override;

private:
    bool Answers(const SkillNode* intervalNode) const;
    template <class Reported>
    void OnReport(SkillNode* reportNode, SkillNode* intervalNode, Actor* sender, Reported& object);
    void OnGameobjectReportBeam(SkillNode* reportNode, SkillNode* intervalNode, Actor* sender, BeamObj& beam);
};

} // namespace Velmora

#pragma once

#include "nodegraph/triggers/SkillTriggerNode.h"
#include "shell/GameFwd.h"

namespace Velmora {

// Fires wherever a bullet, beam, buff, summon or supply of its parent ends. Some variants also decide whether their
// children's hits are critical.
class MonitorTriggerNode final : public SkillTriggerNode, public IActorEventTrigger {
public:
    void TriggerEvent(Actor* sender, NodeEvent eve, const ActorList& actors) override;
    void StartEffect() override;
    void EndEffect() override;

private:
    using Places = std::vector<Vector2>;

    void Effect(Actor* sender, const Places& places);
    void DeleayEffect(Actor* sender, const Places& places);
    void FireAt(Actor* sender, const Places& places) const;

    void OnRemoveActor(Actor& actor, const std::string& reason);
    void OnBulletReleased(BulletObj& bullet);
    void OnBeamObjRemove(BeamObj& beam);
    void OnChangeCritRes(Actor& target, SkillNode* node, bool& isCrit, int& changeLevel);
};

} // namespace Velmora

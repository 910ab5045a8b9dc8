#pragma once

#include "nodegraph/NodeCount.h"
#include "nodegraph/triggers/SkillTriggerNode.h"
#include "shell/GameFwd.h"

namespace Velmora {

// Reacts to what befalls its bearer: being hurt, dying, or staying unhurt. The bearer is the player on a brain, and
// each summon on a summon effector.
class DirectTriggerNode final : public SkillTriggerNode, public IUpdateNode {
public:
    // Seconds that a bearer must stay unhurt.
    static constexpr float KeepSafeTime = 4;

    ~DirectTriggerNode() override;

    bool CheckEffectToActor(const Actor& actor) const;

    void StartEffect() override;
    void EndEffect() override;
    void DetachFromParentNode(SkillNode& parent) override;
    void UpDate(float deltaTime) override;
    void ClearCount() override;

private:
    void AddPlayer();
    void AddActorCount(Actor& actor);
    // Stops watching the actor, or only starts its time again.
    void RemoveActorCount(Actor& actor, bool remove);
    void ApplyQueues();

    void OnAfterExcuteDamageResult(DamageCalcResult& result);
    void OnActorDied(Actor& actor, Actor* attacker, SkillNode* node);
    void OnSkillNodeHitActor(SkillNode& node, Actor* atker, const ActorList& targets);
    void OnAddActor(Actor& actor);
    void OnRemoveActor(Actor& actor, const std::string& reason);
    void OnBattleStart(MapRoomData& room);
    void OnBattleEnd();

    NodeCounts<Actor> MonitorActorsDic;
    // Who joins and who leaves at the next update.
    ActorList MonotorCache;
    ActorList RemoveMonotorCache;
};

} // namespace Velmora

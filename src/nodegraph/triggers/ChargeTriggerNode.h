#pragma once

#include "nodegraph/NodeCount.h"
#include "nodegraph/triggers/SkillTriggerNode.h"
#include "shell/GameFwd.h"

namespace Velmora {

// Counts one kind of event and fires when the count is full. On a brain it counts for the player; on a summon
// effector, for each summon by itself.
class ChargeTriggerNode final : public SkillTriggerNode, public IUpdateNode, public ICharge {
public:
    // Seconds of standing or moving that make one charge.
    static constexpr float KeepTime = 0.5f;

    ~ChargeTriggerNode() override;

    int32_t CurEnergy() const override;
    int32_t MaxEnergy() const override;

    void Charge(Actor* sender);
    void CountAdd(Actor& sender, int32_t v);
    void CountReduce(Actor* sender, int32_t v);
    bool CheckTriggerConditionWithEvent(NodeEvent event, const Actor* sender) const;

    void StartEffect() override;
    void EndEffect() override;
    void DetachFromParentNode(SkillNode& parent) override;
    void UpDate(float deltaTime) override;
    void ClearCount() override;

private:
    void SetCsvData_Internal(const Velmora::CsvSkillNode& row, DRandom& generator) override;
    bool CountsTime() const;
    void ChargeOn(NodeEvent event, Actor* sender);
    void AddIdleActor(Actor& actor);
    void RemoveIdleActor(Actor& actor);

    void OnSkillNodeHitActor(SkillNode& node, Actor* atker, const ActorList& targets);
    void OnBeforeExecuteDamageResult(DamageCalcResult& result);
    void OnActorBuffAddLayer(Actor* owner, ActorBuff& buff);
    void OnPickUpCell(Actor& actor);
    void OnActorDied(Actor& actor, Actor* attacker, SkillNode* node);
    void OnAddActor(Actor& actor);
    void OnRemoveActor(Actor& actor, const std::string& reason);

    int32_t maxChargeTimes = 0;
    OrderedMap<Ref<Actor>, int32_t> ChargeTimes;
    NodeCounts<Actor> ActorIdleTimeCount;
    ActorList ChargeCache;
    ActorList m_firingFor;
};

} // namespace Velmora

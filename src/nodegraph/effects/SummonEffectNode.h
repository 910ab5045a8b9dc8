#pragma once

#include "nodegraph/effects/SkillEffectNode.h"

namespace Velmora {

// Summons allies, who carry the triggers below it.
class SummonEffectNode final : public SkillEffectNode, public IEffectWithPos {
public:
    // In world units: how far the second and further summons of one firing are scattered.
    static constexpr int32_t SummonedRange = 2;

    SummonEffectNode();

    ActorList summonedLst;
    float SummonCount = 0;
    int32_t MaxSummonCount = 0; // alive at once
    // While connected, a summon that is in no room. The info panel works out the values of the nodes below for it.
    Ref<Actor> SummonActorData;

    bool IsTrapNode() const { return Entry() == SkillNodeEntry::Trap; }
    // Its summons can be hit by the player.
    bool IsMasochisticNode() const { return Entry() == SkillNodeEntry::Masochistic; }
    int32_t GetSummonCountWithEffectcale() const;

    void Effect(Actor* sender) override;
    void Effect(Actor* sender, Vector2 pos) override;
    void Effect(Actor* sender, const ActorList& targets) override;
    void Summon(Actor* sender, int32_t actorID, Vector2 pos);

    void StartEffect() override;
    void EndEffect() override;

private:
    void SetCsvData_Internal(const Velmora::CsvSkillNode& row, DRandom& generator) override;
    void OnBrainConnectionChanged() override;
    void OnStartGame(Player& player);
    void OnRemoveActor(Actor& actor, const std::string& reason);
    void OnActorColliderEnter(Actor& actor, Actor* trap);
};

} // namespace Velmora

#pragma once

#include "nodegraph/EnumBeamLinkType.h"
#include "nodegraph/effects/SkillEffectNode.h"

namespace Velmora {

// Strings beams from a scene object to the actors of one kind around it.
class BeamEffectNode final : public SkillEffectNode, public IEffectWithTrans {
public:
    int32_t BeamID = 0;
    EnumBeamLinkType LinkType{};
    // In world units: how far it looks for actors, and how long a beam may grow.
    float CheckRange = 0;
    float MaxlinkRange = 0;
    std::vector<Ref<BeamSkill>> BeamSkills;

    void Effect(Actor* sender) override;
    void Effect(Actor* sender, SceneObject* trans) override;
    void Effect(Actor* sender, const ActorList& targets) override;
    void CreateBeam(Actor* sender, SceneObject* start);
    bool CheckActorCanLink(Actor& actor, const Actor* sender) const;

    void StartEffect() override;
    void EndEffect() override;

private:
    void SetCsvData_Internal(const Velmora::CsvSkillNode& row, DRandom& generator) override;
    void OnBeamHitActors(BeamSkill& beam, const ActorList& targets);
    void OnRemoveBeam(BeamSkill& beam);
    void OnGameobjectReportBeam(SkillNode* reportNode, SkillNode* intervalNode, Actor* sender, BeamObj& beam);
};

} // namespace Velmora

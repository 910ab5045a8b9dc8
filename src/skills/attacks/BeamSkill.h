#pragma once

#include "skills/Skill.h"

namespace Velmora {

class BeamEffectNode;
class CsvBeam;

// Whether a beam is drawn once or follows its ends. Known as `BeamSkill::UpdateType`; it stands outside the class so
// that the event hub can declare it ahead, which a nested type cannot be.
enum class BeamUpdateType : int32_t { Never, Frame };

// A beam between two scene objects. It removes itself when either end goes away.
class BeamSkill final : public Skill {
public:
    using UpdateType = BeamUpdateType;

    Ref<SceneObject> Start_Trans;
    Ref<SceneObject> End_Trans;
    bool Effect = false; // switched on
    const Velmora::CsvBeam* CsvBeam = nullptr;
    int32_t BeamID = 0;
    float MaxLength = 0; // world units
    Ref<SkillNode> ReleaserNode;
    float duration = 0; // seconds

    void OnAttach() override;

    void SetSkillNode(BeamEffectNode& beamEffect, SceneObject* start, SceneObject* end, Actor* sender, float seconds);
    // Tells the hub, and answers true, only when this changes anything.
    bool SetEffect(bool effect);
    bool CheckIsLinkedPoint(const SceneObject* t) const;
};

} // namespace Velmora

/*
 * Ties a beam to two scene objects and reports its switching on and off. SetSkillNode fills in the
 * ends and table data before the beam goes live; once attached, it has SkillManager remove it when
 * either end leaves.
 */
#include "skills/attacks/BeamSkill.h"

#include "actors/Actor.h"
#include "data/CsvManager.h"
#include "nodegraph/effects/BeamEffectNode.h"
#include "shell/EventHub.h"
#include "skills/SkillManager.h"

namespace Velmora {

void BeamSkill::OnAttach()
{
    Skill::OnAttach();
    ListenForLeavingObjects([this](const SceneObject& leaving) {
        if (CheckIsLinkedPoint(&leaving))
            SkillManager::I().RemoveBeamSkill(*this);
    });
}

void BeamSkill::SetSkillNode(BeamEffectNode& beamEffect, SceneObject* start, SceneObject* end, Actor* sender,
                             float seconds)
{
    ReleaserNode = beamEffect;
    Start_Trans = start;
    End_Trans = end;
    BeamID = beamEffect.BeamID;
    Releaser = sender;
    duration = seconds;
    MaxLength = beamEffect.MaxlinkRange;
    // Looked up by the BeamID stored above, so that assignment must come first.
    CsvBeam = CsvManager::I().GetCsvBeam(BeamID);
}

bool BeamSkill::SetEffect(bool effect)
{
    // Stores the new value and compares the old one in a single step, so listeners already see the
    // new state.
    if (std::exchange(Effect, effect) == effect)
        return false;
    if (effect)
        EventHub::I().NotifyBeamEffect(*this);
    else
        EventHub::I().NotifyBeamResume(*this);
    return true;
}

bool BeamSkill::CheckIsLinkedPoint(const SceneObject* t) const
{
    // Compares identity, so null matches a beam that has an end unset.
    return t == Start_Trans || t == End_Trans;
}

} // namespace Velmora

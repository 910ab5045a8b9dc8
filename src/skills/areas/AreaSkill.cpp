/*
 * Runs an area of ground from its set-up by a node to its removal. InitWithNode stores the node
 * and may start a timed change of range; OnAttach then subscribes to hits and to the node losing
 * its effect. Hits reach AreaEffectHitActors through one shared listener, which hands out buffs
 * first and blaze damage second. The end of the battle stops both the hits and the removal by the
 * node.
 */
#include "skills/areas/AreaSkill.h"

#include "actors/Actor.h"
#include "data/rows/ActorRows.h"
#include "nodegraph/NodeInterfaces.h"
#include "nodegraph/SkillNode.h"
#include "nodegraph/SkillNodeEx.h"
#include "shell/EventHub.h"
#include "skills/SkillManager.h"
#include "skills/buffs/BlazeBuff.h"
#include "skills/timing/SkillTimeEX.h"

namespace Velmora {

namespace {

// An area grows from this share of its range to all of it, or shrinks the other way, in twelve steps.
constexpr float SmallestScale = 0.4f;
// The constants depend on one another: 3 seconds at 0.25 each make 12 steps, and 12 times 0.05 is
// 0.6, the distance between 0.4 and 1. Change one and the others must follow.
constexpr float ScaleStep = 0.05f;
constexpr float StepSeconds = 0.25f;
constexpr float ChangeSeconds = 3;

bool TakesAreaBuffs(const Actor& actor)
{
    const ActorType type = Require(actor.Csv).type;
    return type == ActorType::Unit || type == ActorType::Trap;
}

// One listener serves all areas: a build may have thousands, and each hit concerns one.
void RouteHit(AreaSkill& skill, const std::vector<Ref<Actor>>& targets)
{
    // The shared listener stays registered when an area detaches, so this test is what keeps hits
    // from a detached area.
    if (skill.Attach && !skill.FreezeMsg)
        skill.AreaEffectHitActors(skill, targets);
}

} // namespace

void AreaSkill::OnAttach()
{
    Skill::OnAttach();
    // Removing before adding leaves exactly one registration, however many areas attach. It works
    // because a plain function can be compared, which a lambda with captures cannot.
    EventHub::I().OnNotifyAreaEffectHitActors -= &RouteHit;
    EventHub::I().OnNotifyAreaEffectHitActors += &RouteHit;
    Listen(EventHub::I().OnSkillNodeLoseEffect, [this](SkillNode& node) {
        if (&node == ReleaseNode && !BattleEnd())
            SkillManager::I().RemoveAreaSkill(*this);
    });
}

void AreaSkill::OnDetach()
{
    Skill::OnDetach();
    CreateBuff.Reset();
    PreUnEffect = false;
}

void AreaSkill::InitWithNode(SkillNode& node)
{
    ReleaseNode = node;
    const auto* dynamic = node.As<IDynamicChangeRangeScale>();
    const EnumDynamicScaleType type = dynamic ? dynamic->ScaleType : EnumDynamicScaleType::None;
    const bool grows = type == EnumDynamicScaleType::ChangeBig;
    // A growing area starts at 0.4 and gains 0.05 a step; a shrinking one starts at 1 and loses
    // 0.05. Any other node leaves the scale at 1 and starts no task.
    RangeScale = OrlRangeScale = grows ? SmallestScale : 1;
    if (grows || type == EnumDynamicScaleType::ChangeSmall) {
        m_rangeStep = grows ? ScaleStep : -ScaleStep;
        StartRangeChange();
    }
}

void AreaSkill::StartRangeChange()
{
    // Clearing the id at the end is how ResetRange can tell a finished change from a running one.
    const auto end = [this] { TaskChangeRangeID.clear(); };
    const auto step = [this] { RangeScale += m_rangeStep; };
    TaskChangeRangeID = SkillTimeEX::AddTimeTask(*this, ChangeSeconds, end, StepSeconds, step, true);
}

void AreaSkill::ResetRange()
{
    // A running change is rewound, and a finished one is started anew. An area of fixed size has a
    // step of 0 and gets no task.
    if (!TaskChangeRangeID.empty())
        SkillTimeEX::ResetTask(*this, TaskChangeRangeID);
    else if (m_rangeStep != 0)
        StartRangeChange();
    RangeScale = OrlRangeScale;
}

void AreaSkill::AreaEffectHitActors(AreaSkill& skill, const std::vector<Ref<Actor>>& targets)
{
    if (&skill != this || BattleEnd())
        return;
    if (BuffID > 0)
        for (Actor* target : SnapshotOf(targets))
            if (TakesAreaBuffs(*target) && !BattleEnd()) // a trauma can kill the last boss
                SkillNodeEx::CreateAndAddActorBuff(*this, BuffID, *target);
    if (Damage > 0 && CreateBuff && CreateBuff->Is<BlazeBuff>())
        for (Actor* target : SnapshotOf(targets))
            if (!target->IsDead())
                ReleaseNode->ResolvesDamage(Releaser, *target, Damage);
}

} // namespace Velmora

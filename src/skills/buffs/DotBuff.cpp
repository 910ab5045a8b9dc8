/*
 * Deals damage at a quarter-second interval, separately for each group of layers, and hands the
 * remaining groups to nearby enemies when the owner dies. The constructor sets the interval,
 * attaching subscribes to the death event, and both ticks and spreading work from the node that
 * applied the buff. The spread preserves every group's own remaining time and layer count.
 */
#include "skills/buffs/DotBuff.h"

#include "actors/ActorExt.h"
#include "data/rows/ActorRows.h"
#include "nodegraph/SkillNode.h"
#include "nodegraph/SkillNodeEx.h"
#include "progress/Player.h"
#include "shell/EventHub.h"
#include "skills/buffs/BuffManager.h"
#include "skills/buffs/SkillTaskDataWrap.h"
#include "skills/timing/SkillTimeEX.h"

namespace Velmora {

namespace {

constexpr float TickSeconds = 0.25f;
constexpr float SpreadRange = 5; // world units

struct Remainder {
    float seconds;
    int32_t layers;
};

} // namespace

DotBuff::DotBuff(Actor& owner) : AbnormalBuff(owner)
{
    Interval = TickSeconds;
}

void DotBuff::InitSkillNode(SkillNode& node)
{
    AbnormalBuff::InitSkillNode(node);
    EffectValue = static_cast<float>(node.Damage);
}

void DotBuff::OnAttach()
{
    AbnormalBuff::OnAttach();
    Listen(EventHub::I().OnActorDied, &DotBuff::OnActorDied);
}

void DotBuff::IntervalTimeEndEffect(SkillTaskDataWrap& wrap)
{
    // Layers multiply the node's damage, so 3 layers of 20 deal 60; a product too large for the
    // type saturates.
    if (ReleaseNode)
        ReleaseNode->ResolvesDamage(Releaser, *Owner, SaturatingMul(ReleaseNode->Damage, wrap.layer));
}

void DotBuff::OnActorDied(Actor& victim, Actor* /*killer*/, SkillNode* /*node*/)
{
    // The event names its victim, so deaths of other actors are filtered out here.
    if (!IsOwner(&victim) || !ReleaseNode || !ReleaseNode->Effecting || BattleEnd())
        return;
    const Player* player = Player::GetPlayer();
    if (!player || !player->DotInfect || !victim.Map())
        return;

    std::vector<Remainder> groups;
    // Groups with less than one tick left are dropped; 3 layers with 1.1 seconds left become {1.1,
    // 3}.
    for (const SkillTaskDataWrap* wrap : WrapList)
        if (const float seconds = SkillTimeEX::CheckTaskRemainTime(wrap->taskID); seconds >= TickSeconds)
            groups.push_back({seconds, wrap->layer});
    if (groups.empty())
        return;

    const auto isFoe = [player](const Actor& actor) { return ActorExt::IsEnemy(*player, actor); };
    for (Actor* target : ActorExt::GetActorsInRange(victim, SpreadRange, true, isFoe)) {
        if (target->IsDead())
            continue;
        // The first group creates the buff and the later ones join that same copy, each with its
        // own time.
        const Ref<ActorBuff> copy = SkillNodeEx::CreateAndAddBuff(*ReleaseNode, CsvActorBuff->id, *target, Releaser,
                                                                  groups[0].seconds, MaxLayer, groups[0].layers);
        for (size_t index = 1; copy && index < groups.size(); ++index)
            BuffManager::I().AddBuffLayer(*copy, groups[index].seconds, groups[index].layers);
    }
}

} // namespace Velmora

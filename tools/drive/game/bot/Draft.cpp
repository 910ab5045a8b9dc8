/*
 * Estimates what a brain is worth with the organs on it, what load it carries and how near the
 * player must stand. A draft alternates between triggers and effectors: Firings turns the Activity
 * of a holder into a trigger's rate, and WorthOfEffector turns that rate into damage and into a
 * new Activity for the triggers below. The two worth functions call each other down the tree and
 * add up the results. Drafts point to the game's nodes without owning them, so they must not
 * outlive those nodes.
 */
#include "drive/game/bot/Draft.h"

#include "data/CsvManager.h"
#include "data/rows/NodeRows.h"
#include "data/rows/ProjectileRows.h"
#include "nodegraph/BrainNode.h"
#include "nodegraph/SkillNodeEx.h"
#include "nodegraph/effects/BeamEffectNode.h"
#include "nodegraph/effects/BuffEffectNode.h"
#include "nodegraph/effects/MeleeEffectNode.h"
#include "nodegraph/effects/ProjectileNode.h"
#include "nodegraph/effects/RayEffectNode.h"
#include "nodegraph/effects/SummonEffectNode.h"
#include "nodegraph/effects/SuppliesEffectNode.h"
#include "nodegraph/triggers/ChargeTriggerNode.h"
#include "progress/Player.h"

namespace Drive {

using namespace Velmora;

namespace {

// What an effector, or a brain, gives the triggers on it to work with.
struct Activity {
    float bearers = 0; // things of its making that exist at a time
    float endings = 0; // of those things, in a second
    float hits = 0;    // in a second
    // Set for buff effectors whose type is not Buff; Firings then lets their endings set off
    // InDirect triggers.
    bool inflicts = false;
};

// How often something happens in a second of an average battle, or for each hit where it follows from one.
float Frequency(NodeEvent event)
{
    switch (event) {
    case NodeEvent::Hit: return 1;
    case NodeEvent::HitHealEnemy: return 0.35f;
    case NodeEvent::Crit:
    case NodeEvent::HitEliteOrBoss:
    case NodeEvent::DirectKillEnemy: return 0.15f;
    case NodeEvent::EnemyDeath: return 0.3f;
    case NodeEvent::Move:
    case NodeEvent::PickUpCell: return 0.15f;
    default: return 0.02f;
    }
}

// Gives firings in a second. The node type decides first; types not listed go on to the charge and
// attack speed rules at the end.
float Firings(const SkillNode& trigger, const Activity& source)
{
    constexpr float HitsOfWholeBuild = 10; // in a second
    const NodeEvent event = trigger.Row().event_id;
    switch (trigger.NodeType) {
    case EnumNodeType::Direct:
        if (event == NodeEvent::Death)
            return source.endings;
        return source.bearers * (event == NodeEvent::Hurt ? 0.03f : 0.2f);
    case EnumNodeType::InDirect:
        if (source.inflicts && (event == NodeEvent::EffectDurationEnd || event == NodeEvent::ActorBuffDie))
            return source.endings * 0.4f;
        // Each hit has a chance to count: 5 hits a second on a Crit trigger give 5 * 0.15 = 0.75
        // firings.
        return source.hits * Frequency(event);
    case EnumNodeType::MarkTrigger: return source.hits * (event == NodeEvent::UnDefine ? 0.3f : Frequency(event));
    case EnumNodeType::Monitoring: return source.endings;
    default: break;
    }
    // Charged by the hits of the whole build, not by those of its holder. With one bearer, the Hit
    // event and a MaxEnergy of 20, it fires 10 * 1 / 20 = 0.5 times a second.
    if (const auto* bladder = trigger.As<ChargeTriggerNode>())
        return source.bearers * HitsOfWholeBuild * Frequency(event) / static_cast<float>(bladder->MaxEnergy());
    // One bearer with an AtkSpeed of 1500 fires 1.5 times a second.
    return source.bearers * trigger.AtkSpeed / 1000;
}

// How many enemies one firing hits.
float Hits(const SkillNode& effector)
{
    // Further bullets and further targets count for less than the first. One bullet that
    // penetrates twice gives 1 * (1 + 0.8) * 0.85 = 1.53 hits; penetration and chaining together
    // stop counting at 4.
    if (const auto* shot = effector.As<ProjectileNode>()) {
        const float onward = 0.4f * static_cast<float>(std::min(shot->PenetrateCount + shot->ChainCount, 4));
        return std::pow(static_cast<float>(shot->BulletCount), 0.75f) * (1 + onward) * 0.85f;
    }
    if (const auto* limb = effector.As<MeleeEffectNode>())
        return 0.9f + limb->Angle / 200;
    if (const auto* horn = effector.As<RayEffectNode>())
        return std::pow(static_cast<float>(horn->EffectCount), 0.85f);
    if (effector.Is<BeamEffectNode>())
        return 1.5f;
    // An effector with 0 hits can still be worth something through a boon, healing or the triggers
    // below it.
    return effector.NodeType == EnumNodeType::Dot ? 3 : 0;
}

// Declared ahead because it and WorthOfEffector call each other. The recursion ends at a draft
// without slots.
float WorthOfTriggers(const Draft& holder, const Activity& activity, int depth);

float WorthOfEffector(const Draft& draft, float firings, float power, int depth)
{
    constexpr float MostHits = 60; // in a second: the crowd is not endless
    constexpr float BoonWorth = 25;
    const auto& effector = Require(draft.node->As<SkillEffectNode>());
    // Strength fades with depth but never goes below zero: power 1 and a Decay_Rate of 0.1 give
    // 0.7 at depth 3.
    const float strength = power * std::max(0.0f, 1 - effector.Decay_Rate * static_cast<float>(depth));
    Activity activity{.endings = firings, .hits = std::min(firings * Hits(effector), MostHits)};
    // NoDamage takes away only the direct damage; the hits remain, because the triggers below
    // still feed on them.
    float worth = Player::I().NoDamage ? 0 : activity.hits * strength * static_cast<float>(effector.Damage);

    // Each bullet ends on its own. Hits has already allowed for the bullet count, so only the
    // endings are multiplied.
    if (const auto* shot = effector.As<ProjectileNode>())
        activity.endings *= static_cast<float>(shot->BulletCount);
    // The comparison becomes a factor of 0 or 1. Two minions at strength 0.4 make 0.8, less than
    // one whole minion, so nothing is summoned and the triggers on it earn nothing; at 0.6 they
    // make 1.2 and the rate stands.
    if (const auto* minion = effector.As<SummonEffectNode>())
        activity.endings *= static_cast<float>(minion->SummonCount * strength >= 1);
    // A shot seldom lasts as long as it could.
    activity.bearers = activity.endings * effector.Duration() * (effector.Is<ProjectileNode>() ? 0.3f : 1);
    // Rate times duration may exceed what can stand at once: 2 firings a second lasting 10 seconds
    // would be 20 minions, so MaxSummonCount caps them.
    if (const auto* minion = effector.As<SummonEffectNode>())
        activity.bearers = std::min(activity.bearers, static_cast<float>(minion->MaxSummonCount));
    if (effector.Is<BuffEffectNode>()) {
        activity.inflicts = effector.NodeType != EnumNodeType::Buff;
        // A Buff has one bearer at most; one that is inflicted may sit on up to four. The boon is
        // counted for a single bearer, so 0.4 bearers add 10.
        activity.bearers = std::min(activity.bearers, activity.inflicts ? 4.0f : 1.0f);
        worth += BoonWorth * std::min(activity.bearers, 1.0f);
    }
    // Recovery that has faded below 1 counts for nothing. Otherwise it adds up to 100, reached at
    // one firing a second.
    if (const auto* root = effector.As<SuppliesEffectNode>(); root && root->RecoverPower * strength >= 1)
        worth += 4 * BoonWorth * std::min(firings, 1.0f);
    // The trigger and its effector each count as a level, hence the step of 2.
    return worth + WorthOfTriggers(draft, activity, depth + 2);
}

float WorthOfTriggers(const Draft& holder, const Activity& activity, int depth)
{
    // A trigger's node is read without a check because an empty slot has no slots of its own, so
    // the inner loop does not run for it.
    float worth = 0;
    for (const Draft& trigger : holder.slots)
        for (const Draft& effector : trigger.slots)
            if (effector.node)
                worth +=
                    WorthOfEffector(effector, Firings(*trigger.node, activity), trigger.node->damageEffectcale, depth);
    return worth;
}

// Judges by the default projectile of the organ's emitter; both table rows must exist.
bool Circles(const SkillNode& tentacle)
{
    const CsvManager& tables = CsvManager::I();
    const CsvEmitter& emitter = Require(tables.GetCsvEmitter(tentacle.Row().emitter_id));
    const BulletMoveType move = Require(tables.GetCsvProjectile(emitter.projectile_default)).move;
    return move == BulletMoveType::Spiral || move == BulletMoveType::CircleFollowOwner;
}

void CollectOrgans(const Draft& draft, std::vector<SkillNode*>& organs)
{
    // The draft's own node is left out, so a brain does not add to its own load.
    for (const Draft& slot : draft.slots) {
        if (slot.node)
            organs.push_back(slot.node);
        CollectOrgans(slot, organs);
    }
}

} // namespace

Draft Draft::Of(SkillNode& node)
{
    Draft draft{&node, {}};
    // Empty slots are kept as empty drafts, so an index into slots means the same place in
    // ChildNodes.
    for (const Ref<SkillNode>& child : node.ChildNodes)
        draft.slots.push_back(SkillNodeEx::IsEmpty(child) ? Draft() : Of(*child));
    return draft;
}

float Draft::ReachOf(const Player& player)
{
    // The smallest reach wins, so that every organ considered here can hit. Other organs leave the
    // starting 6 as it is, while a melee Range of 5 brings it down to 4.
    float reach = 6;
    for (const Ref<SkillNode>& organ : player.AllSkillNodes) {
        if (organ->DeepFormBrain != 2)
            continue;
        if (organ->Is<MeleeEffectNode>())
            reach = std::min(reach, organ->Range(&player) * 0.8f);
        if (const auto* horn = organ->As<RayEffectNode>())
            reach = std::min(reach, horn->EffectRange * 0.7f);
        if (organ->Is<ProjectileNode>() && Circles(*organ))
            reach = std::min(reach, 2.0f);
    }
    return reach;
}

float Draft::Worth() const
{
    // The brain counts as one bearer with no hits or endings, so a trigger directly on it that
    // waits for either is worth nothing.
    return WorthOfTriggers(*this, {.bearers = 1}, 1);
}

int Draft::Load() const
{
    const Player& player = Player::I();
    std::vector<SkillNode*> organs;
    CollectOrgans(*this, organs);
    int load = 0;
    for (SkillNode* organ : organs) {
        // The organ counts itself as kin, so a count above 1 means that there is another.
        const auto isKin = [&](const SkillNode* other) { return other->Row().basic_id == organ->Row().basic_id; };
        const auto* bulky = organ->As<INodeCapacity>();
        load += bulky ? bulky->GetCapacity() : 1;
        // Every one of the kin pays the surcharge: two alike organs of capacity 1 with a
        // SameNodeCapacityAdd of 1 load the brain with 4.
        if (std::ranges::count_if(organs, isKin) > 1)
            load += player.SameNodeCapacityAdd;
    }
    return load;
}

} // namespace Drive

/*
 * Keeps the organs on a player's body in line with the skill nodes connected to the player's
 * brains. Added and removed nodes arrive in two caches on the player, are cut down to one for each
 * node type, and cause organs to be ended and loaded under the body part that the node's look
 * names. An old organ is ended before its successor is loaded on the same part. OrganObjs is the
 * list that all of this shares with the calls that pass on clips, freezing, triggers and
 * visibility, and an organ leaves it before it is ended.
 */
#include "actors/view/ActorOrgans.h"

#include "actors/animation/AnimationStatesManager.h"
#include "actors/animation/EntityState.h"
#include "actors/view/ActorObj.h"
#include "actors/view/OrganObj.h"
#include "battlefield/MapEx.h"
#include "battlefield/MapScene.h"
#include "battlefield/MapSceneManager.h"
#include "data/CsvManager.h"
#include "data/assets/AssetManager.h"
#include "data/rows/NodeRows.h"
#include "framework/collections/FC.h"
#include "nodegraph/BrainNode.h"
#include "nodegraph/SkillNodeEx.h"
#include "nodegraph/effects/BuffEffectNode.h"
#include "progress/Player.h"

namespace Velmora {
namespace {

using Nodes = ActorOrgans::Nodes;

constexpr int SummonScatterRange = 2;

// None for an empty slot and for a node without a look.
const CsvSkillNodeEffect* LookOf(const SkillNode& node)
{
    return node.CsvSkillNode ? CsvManager::I().GetCsvSkillNodeEffect(node.CsvSkillNode->basic_id) : nullptr;
}

bool HasTemplate(const SkillNode& node)
{
    const CsvSkillNodeEffect* look = LookOf(node);
    return look && !look->prefabs_name.empty();
}

// The order of the brains and their nodes matters, because LastOfEachType lets later nodes win.
Nodes ConnectedNodes(const Player& player)
{
    Nodes nodes;
    for (const Ref<BrainNode>& brain : player.Brains)
        SkillNodeEx::ForeachNodeFromParent(
            *brain, [&](SkillNode& node) { nodes.emplace_back(node); }, false);
    return nodes;
}

// The last node of each type, the types in order of first appearance.
Nodes LastOfEachType(const Nodes& nodes)
{
    Nodes last;
    for (const Ref<SkillNode>& node : nodes) {
        const auto sameType = [&](const Ref<SkillNode>& other) { return other->NodeType == node->NodeType; };
        // The later node takes over the place of the earlier one: A1, B1, A2 becomes A2, B1.
        if (const auto found = std::ranges::find_if(last, sameType); found != last.end())
            *found = node;
        else
            last.push_back(node);
    }
    return last;
}

std::string TemplateNameOf(SkillNode& node, const CsvSkillNodeEffect& look)
{
    const std::string variant = SkillNodeEx::GetOrganEffectSuffix(node);
    // The variant's name is used only if the organ effect table knows it. Otherwise the plain
    // template of the look serves.
    return CsvManager::I().GetCsvOrganEffectInventory(variant) ? variant : look.prefabs_name;
}

} // namespace

void ActorOrgans::OnAddOrganEffect(Player& p)
{
    // With no organs shown, the whole tree is built first, and the cached changes are then applied
    // on top.
    if (OrganObjs.empty())
        OnAddOrganEffect(p, ConnectedNodes(p));
    // Each cache is emptied as it is taken, so a change is handled once. Removals go first: an
    // heir they put on a part can still give way to a newly added node.
    OnRemoveOrganEffect(p, std::exchange(p.ReMouldSkillNodeCacheRemove, {}));
    OnAddOrganEffect(p, std::exchange(p.ReMouldSkillNodeCacheAdd, {}));
}

void ActorOrgans::OnAddOrganEffect(Player& p, const Nodes& nodes)
{
    if (&p != m_view.Actor || nodes.empty())
        return;
    for (const Ref<SkillNode>& node : LastOfEachType(nodes)) {
        if (!HasTemplate(*node) || LookOf(*node)->player_part_name.empty())
            continue;
        // The new organ starts its clip now, so the body does too.
        AnimationStatesManager::I().ResetCurStateAni(p.UID);
        // If two types share a part, the later one in the list replaces the organ just added for
        // the earlier one.
        EndOrganOnPartOf(*node);
        AddOrgan(*node);
    }
    // Gets the full list, because a buff node counts here even if it has no look or is not the
    // last of its type.
    RebuildBuffedOrgans(nodes);
    FollowCurrentClip(true);
}

void ActorOrgans::OnRemoveOrganEffect(Player& p, const Nodes& nodes)
{
    if (&p != m_view.Actor || nodes.empty())
        return;
    Nodes shown = nodes;
    // Nodes without a template are dropped before the last of each type is chosen, or such a node
    // could hide an earlier one whose organ is on the body.
    std::erase_if(shown, [](const Ref<SkillNode>& node) { return !HasTemplate(*node); });
    for (const Ref<SkillNode>& node : LastOfEachType(shown)) {
        // The search is for this very node. If another node has since taken over the part, its
        // organ stays.
        const auto organ =
            std::ranges::find(OrganObjs, node.Get(), [](const Ref<OrganObj>& each) { return each->SkillNode.Get(); });
        if (organ == OrganObjs.end())
            continue;
        // The heirs come from the tree as it is now, so the removed node must already be
        // disconnected, or it could inherit its own part.
        Nodes heirs = ConnectedNodes(p);
        std::erase_if(heirs,
                      [&](const Ref<SkillNode>& other) { return !LookOf(*other) || !IsSameOrganPart(other, node); });
        const Ref<SkillNode> heir = FC::GetRandomOne(heirs, p.DRandom);
        // This takes the organ off the list, so the iterator is not valid afterwards.
        End(**organ);
        if (heir)
            AddOrgan(*heir);
    }
    RebuildBuffedOrgans(nodes);
    // The organs that stay keep the layers of the way the body faces.
    FollowCurrentClip(false);
}

// A buff node two steps below an effector changes that effector's look.
void ActorOrgans::RebuildBuffedOrgans(const Nodes& nodes)
{
    for (const Ref<SkillNode>& node : nodes) {
        const SkillNode* trigger = node->Is<BuffEffectNode>() ? node->ParentNode() : nullptr;
        SkillNode* effector = trigger ? trigger->ParentNode() : nullptr;
        // EndOrganOnPartOf stands last because it changes the body. It also limits the rebuild to
        // parts that carry an organ, so none is added to a bare one.
        if (effector && effector->Is<SkillEffectNode>() && LookOf(*effector) && EndOrganOnPartOf(*effector))
            AddOrgan(*effector);
    }
}

void ActorOrgans::FollowCurrentClip(bool resetLayers)
{
    // Works on a snapshot, because SyncAni can make an organ leave the list.
    for (const Ref<OrganObj>& organ : SnapshotOf(OrganObjs)) {
        organ->SyncAni({}, false);
        if (resetLayers)
            organ->AdjustLayer({});
    }
}

// The callers have already ended the old organ, so each early return here leaves the part bare.
void ActorOrgans::AddOrgan(SkillNode& node)
{
    const CsvSkillNode& row = Require(node.CsvSkillNode);
    const CsvSkillNodeEffect* look = LookOf(node);
    if (!look) {
        Log::Error("null csvorgan id = {}", row.basic_id);
        return;
    }
    SceneObject* part = m_view.Owner().FindDeep(look->player_part_name);
    if (!part) {
        Log::Error("null player_part_name parent name = {},organ id = {},node id = {}", look->player_part_name,
                   look->id, row.id);
        return;
    }
    const std::string name = TemplateNameOf(node, *look);
    // An heir is chosen without a check for a template, so an empty name can get this far and
    // simply means no organ.
    if (name.empty())
        return;
    SceneObject* object = AssetManager::LoadActor("ActorOrgan/" + name, true, part);
    if (!object) {
        Log::Error("can not find organ prefabs {}", name);
        return;
    }

    OrganObj& organ = object->GetOrAdd<OrganObj>();
    OrganObjs.emplace_back(organ);
    organ.Init(m_view.Animator, *m_view.Actor, node, *look);
    organ.AdjustLayer({});
    if (organ.IsSummonOrgan) {
        // A summoned organ is loaded under the body part like the others, but then leaves the body
        // and follows the view from a place of its own near it. By its look it still occupies the
        // part, so a new organ there ends it.
        organ.SetFollower(&m_view);
        object->SetParent(MapScene::NotDestoryTran(), false);
        // A generator of its own, so the scattering uses up no numbers of the player's DRandom.
        DRandom unseeded;
        MapRoomData& room = *Require(MapSceneManager::CurMapScene).MapRoomData;
        organ.SetPos(MapEx::GetRandomPosAtMap(room, m_view.Position(), SummonScatterRange, unseeded));
    }
}

// An empty node matches nothing. One without a look is logged and matches nothing either.
bool ActorOrgans::IsSameOrganPart(const SkillNode* node1, const SkillNode* node2)
{
    if (!node1 || !node2)
        return false;
    for (const SkillNode* node : {node1, node2}) {
        if (!LookOf(*node)) {
            const CsvSkillNode& row = Require(node->CsvSkillNode);
            Log::Error("exist null CsvSkillNodeEffect in basic id = {} node id = {}", row.basic_id, row.id);
            return false;
        }
    }
    return LookOf(*node1)->player_part_name == LookOf(*node2)->player_part_name;
}

bool ActorOrgans::EndOrganOnPartOf(const SkillNode& node)
{
    for (const Ref<OrganObj>& organ : OrganObjs) {
        if (IsSameOrganPart(organ->SkillNode, &node)) {
            End(*organ);
            // The loop must stop here, because End has just removed an element from the list it
            // runs over.
            return true;
        }
    }
    return false;
}

void ActorOrgans::End(OrganObj& organ)
{
    OnRemoveOrganObj(organ);
    organ.End();
}

void ActorOrgans::OnRemoveOrganObj(OrganObj& obj)
{
    RemoveFirst(OrganObjs, &obj);
}

void ActorOrgans::EndAll()
{
    // The list is emptied before the first organ ends, so organs that take themselves off it do
    // not disturb the loop.
    for (const Ref<OrganObj>& organ : std::exchange(OrganObjs, {}))
        organ->End();
}

void ActorOrgans::PlayActorStateAni(const EntityState& state)
{
    // An organ without a death clip leaves the list as soon as it is told to die.
    for (const Ref<OrganObj>& organ : SnapshotOf(OrganObjs)) {
        organ->AdjustLayer(state.Direction());
        organ->SyncAni(state.AniName, state.Direction() == AnimationDirection::Right);
    }
}

void ActorOrgans::OnAnimationFreeze(bool freeze)
{
    // Runs over the list itself, as do the three methods below, so what they call on an organ must
    // not add or remove any.
    for (const Ref<OrganObj>& organ : OrganObjs)
        organ->Freeze(freeze);
}

void ActorOrgans::SetTrigger(std::string_view trigger)
{
    for (const Ref<OrganObj>& organ : OrganObjs)
        organ->SetAniTrigger(trigger);
}

void ActorOrgans::Show(bool show)
{
    for (const Ref<OrganObj>& organ : OrganObjs)
        organ->Owner().SetActive(show);
}

void ActorOrgans::MoveSummonsTo(Vector2 pos)
{
    for (const Ref<OrganObj>& organ : OrganObjs)
        if (organ->IsSummonOrgan)
            organ->SetPos(pos);
}

} // namespace Velmora

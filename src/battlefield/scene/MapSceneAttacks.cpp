#include "battlefield/MapScene.h"

#include "actors/Actor.h"
#include "actors/view/ActorObj.h"
#include "battlefield/bullets/BulletObj.h"
#include "battlefield/bullets/ProjectileDataWrap.h"
#include "battlefield/bullets/ProjectileNodeObj.h"
#include "battlefield/effects/ActorRayEffect.h"
#include "battlefield/effects/AreaEffect.h"
#include "battlefield/effects/BeamObj.h"
#include "battlefield/effects/MeleeFanShapeHit.h"
#include "battlefield/effects/MeleeHitAnimationCtrl.h"
#include "data/CsvManager.h"
#include "data/rows/NodeRows.h"
#include "data/rows/ProjectileRows.h"
#include "data/rows/SkillRows.h"
#include "nodegraph/SkillNodeEntry.h"
#include "nodegraph/SkillNodeEx.h"
#include "nodegraph/effects/BuffEffectNode.h"
#include "nodegraph/effects/MeleeEffectNode.h"
#include "nodegraph/effects/ProjectileNode.h"
#include "nodegraph/effects/RayEffectNode.h"
#include "shell/EventHub.h"
#include "skills/areas/AreaSkill.h"
#include "skills/attacks/ActorRaySkill.h"
#include "skills/attacks/BeamSkill.h"

namespace Velmora {

// The scene objects of attacks: taken from their pools when a skill asks, and counted for each node so that it can be
// capped.

namespace {

// How far the art of an animated sweep reaches at scale 1, in world units.
constexpr float CircleSweepReach = 4;
constexpr float SweepReach = 3;

template <class Effect>
Effect& TakeFromGroup(const std::string& name)
{
    Effect* effect = GroupObjectPool<Effect>::I().Get(name);
    if (!effect)
        Fail("there is no effect \"{}\"", name);
    return *effect;
}

template <class Lists>
size_t CountFor(const Lists& lists, SkillNode& node)
{
    const auto* list = lists.Find(node);
    return list ? list->size() : 0;
}

} // namespace

bool MapScene::CanAddBulletByFrameCount(ProjectileNode* key) const
{
    const std::vector<Ref<BulletObj>>* live = key ? Bullets.Find(key) : nullptr;
    return key && (!live || SizeOf(*live) < key->MaxBulletCount);
}

bool MapScene::CheckMeleeCanAdd(MeleeEffectNode& node) const
{
    return CountFor(MeleeNodeEffectDic, node) < MaxEffectsPerNode;
}

bool MapScene::CheckRayCanAdd(RayEffectNode& node) const
{
    return CountFor(RayEffectsDic, node) < MaxEffectsPerNode;
}

bool MapScene::CheckAreaCanAdd(const SkillNode& node) const
{
    size_t count = 0;
    for (const auto& [skill, area] : AreaEffectDic)
        if (skill->ReleaseNode.Get() == &node && ++count >= MaxEffectsPerNode)
            return false;
    return true;
}

void MapScene::ForgetAttacks()
{
    AreaEffectDic.Clear();
    m_areaTop = 0;
    m_areaGaps = false;
    NoSkillEffects.clear();
    Bullets.Clear();
    MeleeNodeEffectDic.Clear();
    RayEffectsDic.Clear();
}

void MapScene::OnAddAreaSkill(AreaSkill& skill)
{
    const BuffEffectNode* node = skill.ReleaseNode ? skill.ReleaseNode->As<BuffEffectNode>() : nullptr;
    auto& effect = TakeFromGroup<AreaEffect>(SkillNodeEx::GetMutationAniAreaEffect(Require(node), skill));
    effect.Owner().SetPosition(skill.FollowTrans ? skill.FollowTrans->Position() : skill.Pos);
    AreaEffectDic.Set(skill, effect);
    effect.Init(skill);
    // Its first hit may have ended the battle.
    if (!AreaEffectDic.Contains(skill)) {
        Log::Info("abnormal effect add");
        return;
    }

    // Drawn above every area present; one still being added has layer 0.
    effect.SetSortingLayer(++m_areaTop);
    EventHub::I().NotifyAddAreaObj(effect);
}

void MapScene::OnRemoveAreaSkill(AreaSkill& skill)
{
    const Ref<AreaEffect> effect = AreaEffectDic.GetOr(skill);
    if (!effect)
        return;
    AreaEffectDic.Remove(skill);
    effect->StopEffect();
    // Renumbering every area above it at each removal would cost a walk over all of them; the gap changes no order.
    m_areaGaps = true;
}

void MapScene::CloseAreaGaps()
{
    if (!std::exchange(m_areaGaps, false))
        return;
    std::vector<AreaEffect*> layered;
    for (const auto& [each, area] : AreaEffectDic)
        if (area->layer > 0)
            layered.push_back(area.Get());
    std::ranges::stable_sort(layered, {}, &AreaEffect::layer);
    m_areaTop = 0;
    for (AreaEffect* area : layered)
        if (++m_areaTop != area->layer)
            area->SetSortingLayer(m_areaTop);
}

void MapScene::OnAddNoSkillAreaEffect(const std::string& id, float duration, float range, Vector2 pos)
{
    // Those that have ended by themselves are not announced.
    std::erase_if(NoSkillEffects, [](const Ref<AreaEffect>& each) { return each->EffectEnd; });
    auto& effect = TakeFromGroup<AreaEffect>(id);
    effect.Owner().SetPosition(pos);
    effect.Init(duration, range);
    NoSkillEffects.emplace_back(effect);
}

void MapScene::OnRemoveNoSkillAreaEffect(AreaEffect& effect)
{
    RemoveFirst(NoSkillEffects, &effect);
}

void MapScene::OnAddBeam(BeamSkill& skill, SceneObject* start, SceneObject* end, BeamUpdateType type)
{
    auto& beam = TakeFromGroup<BeamObj>(Require(CsvManager::I().GetCsvBeam(skill.BeamID)).res);
    beam.Init(skill, skill.Releaser, skill.BeamID, start, end, type, skill.duration);
    EventHub::I().NotifyOnBeamObjEffect(beam);
}

void MapScene::OnProjectileShoot(ProjectileNode& node, ProjectileDataWrap& wrap)
{
    ProjectileNodeObj& emitter = Require(ObjectPool<ProjectileNodeObj>::I().Get());
    emitter.Owner().name = node.Row().script_name;
    emitter.Owner().SetPosition(wrap.startPos);
    emitter.Init(wrap.Atker, node);
    emitter.OnNormalAttack(wrap.startPos, wrap);
}

void MapScene::OnBulletAdd(BulletObj& obj)
{
    if (!obj.SkillNode || !obj.SkillNode->Is<ProjectileNode>())
        return;
    std::vector<Ref<BulletObj>>& live = Bullets.GetOrAdd(obj.SkillNode);
    obj.PlaceInNode = static_cast<uint32_t>(live.size());
    live.emplace_back(obj);
}

void MapScene::OnBulletReleased(BulletObj& obj)
{
    std::vector<Ref<BulletObj>>* live = Bullets.Find(obj.SkillNode);
    if (!live)
        return;
    // A bullet's place is found without a search while it holds: the lists may have been cleared since, or its node
    // changed.
    const auto isThis = [&obj](const Ref<BulletObj>& bullet) { return bullet.Get() == &obj; };
    size_t place = obj.PlaceInNode;
    if (place >= live->size() || !isThis((*live)[place]))
        place = static_cast<size_t>(std::ranges::find_if(*live, isThis) - live->begin());
    if (place == live->size())
        return;
    // The last takes its place, as only the number of a node's bullets is asked for: hundreds of them do not move up.
    // The place is kept as a number, as pop_back leaves no iterator to the last valid.
    std::swap((*live)[place], live->back());
    live->pop_back();
    if (place < live->size())
        (*live)[place]->PlaceInNode = static_cast<uint32_t>(place);
}

void MapScene::OnMeleeSkillAttack(MeleeEffectNode& node, Actor* atker, Vector2 hitDir, Vector2 pos)
{
    MeleeSkillEffectCtrlBase* sweep = nullptr;
    float scale = node.Range(atker);
    if (node.Entry() == SkillNodeEntry::FanHit) {
        sweep = &Require(ObjectPool<MeleeFanShapeHit>::I().Get());
    } else {
        sweep = &TakeFromGroup<MeleeHitAnimationCtrl>(SkillNodeEx::GetMutationAniNameMeleeOrProjectile(&node));
        scale /= node.Entry() == SkillNodeEntry::CircleHit ? CircleSweepReach : SweepReach;
    }
    sweep->Owner().SetLocalScale(scale);
    MeleeNodeEffectDic.GetOrAdd(node).emplace_back(sweep);
    sweep->Owner().SetPosition(pos);
    sweep->Init(node, atker, hitDir);
}

void MapScene::OnMeleeEffectRelease(MeleeSkillEffectCtrlBase& effect)
{
    if (!effect.SkillNode)
        Log::Info("null node melee_effect");
    else if (auto* live = MeleeNodeEffectDic.Find(effect.SkillNode))
        RemoveFirst(*live, &effect);
    else
        Log::Info("miss key {} OnMeleeEffectRelease", effect.SkillNode->Row().script_name);
}

void MapScene::OnAddActorRaySkill(ActorRaySkill& raySkill)
{
    const ActorObj* view = raySkill.Owner ? GetActorObj(*raySkill.Owner) : nullptr;
    if (!view)
        return;
    if (!raySkill.ReleaseNode) {
        Log::Info("null raynode at effect");
        return;
    }
    auto& ray = TakeFromGroup<ActorRayEffect>("ray_" + SkillNodeEx::GetMutationSuffix(*raySkill.ReleaseNode));
    RayEffectsDic.GetOrAdd(raySkill.ReleaseNode).emplace_back(ray);
    ray.Init(raySkill, view->ActorEffectDownTrans, view->GetActorSortLayer());
}

void MapScene::OnRayEffectRelease(RayEffectNode* node, ActorRayEffect& effect)
{
    if (auto* live = RayEffectsDic.Find(node))
        RemoveFirst(*live, &effect);
    else
        Log::Info("miss key OnRayEffectRelease {}", node ? node->Row().script_name : "");
}

} // namespace Velmora

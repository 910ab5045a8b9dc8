/*
 * Builds what effect nodes put into the world: buffs, rays, areas, auras, summons and supplies.
 * The functions share one order: create the object, fill in node, releaser and numbers, then hand
 * it to its manager, so that the manager receives it complete. Summons and supplies also get a
 * callback that runs after they are added and starts a timer for their end. CreateAreaskillAura is
 * the exception, as it leaves the adding to its caller.
 */
#include "nodegraph/SkillNodeEx.h"

#include "actors/Actor.h"
#include "actors/ActorFactory.h"
#include "actors/ActorManager.h"
#include "nodegraph/effects/BuffEffectNode.h"
#include "nodegraph/effects/RayEffectNode.h"
#include "nodegraph/effects/SummonEffectNode.h"
#include "nodegraph/effects/SuppliesEffectNode.h"
#include "skills/SkillFactory.h"
#include "skills/SkillManager.h"
#include "skills/areas/AreaSkill.h"
#include "skills/areas/AreaSkillAura.h"
#include "skills/attacks/ActorRaySkill.h"
#include "skills/buffs/ActorBuff.h"
#include "skills/buffs/BuffManager.h"
#include "skills/timing/SkillTimeEX.h"

namespace Velmora::SkillNodeEx {
namespace {

// Seconds between an area's hit tests.
constexpr float AreaInterval = 0.25f;

// Fills in what areas and auras have in common. InitWithNode comes last, when the fields are
// already set.
void SetUpArea(AreaSkill& area, SkillNode& node, Actor* releaser, int32_t buffID, float durationTime, int32_t effectID,
               float range, int32_t damage)
{
    area.DurationTime = durationTime;
    area.Range = range;
    area.BuffID = buffID;
    area.AreaEffectID = effectID;
    area.Releaser = releaser;
    area.Interval = AreaInterval;
    // A damage of 0 means "not given". With node.Damage 12, an area of a Blaze node called with 0
    // gets 12 and one called with 5 keeps 5; for an entry outside SkillNodeAreaCauseDamage 0 stays
    // 0.
    area.Damage = damage == 0 && SkillNodeAreaCauseDamage(node) ? node.Damage : damage;
    area.InitWithNode(node);
}

// What to do once a summon or a supply is in the room: `afterAdd`, and `expire` when the node's duration has passed.
ActorAction WithLifetime(SkillEffectNode& node, ActorAction afterAdd, ActorAction expire)
{
    // The actions are moved into the closure and the node is held by a Ref, because the callback
    // can run after the caller has returned.
    return
        [node = Ref<SkillEffectNode>(node), afterAdd = std::move(afterAdd), expire = std::move(expire)](Actor& actor) {
            if (afterAdd)
                afterAdd(actor);
            // A negative duration means no time limit, so no timer is started.
            if (node->Duration() < 0)
                return;
            // A task that ends without running out must not expire the actor. The Ref keeps the
            // actor alive until the timer has reported.
            const auto onEnd = [expire, actor = Ref<Actor>(actor)](bool ranOut) {
                if (ranOut)
                    expire(*actor);
            };
            // The expire actions clear this ID again, so a non-empty one marks a timer that has
            // not yet expired its actor.
            actor.SummonDurationTaskID = SkillTimeEX::AddTimeTask(*node, node->Duration(), onEnd);
        };
}

} // namespace

// Limit and duration are set before AddActorBuff, which gets only the number of layers as an extra
// argument.
Ref<ActorBuff> CreateAndAddBuff(SkillNode& node, int32_t buffID, Actor& target, Actor* releaser, float duration,
                                int32_t maxlayer, int32_t layer)
{
    Ref<ActorBuff> buff = SkillFactory::I().CreateActorBuff(buffID, target, releaser);
    buff->InitSkillNode(node);
    buff->DurationTime = duration;
    buff->MaxLayer = maxlayer;
    BuffManager::I().AddActorBuff(*buff, layer);
    return buff;
}

// Gives an actor the buff of an area. The duration is the area's DurationTime, and the layer limit
// comes from the buff node; a node of another kind allows one layer. ReleaseNode must be set.
Ref<ActorBuff> CreateAndAddActorBuff(AreaSkill& areaSkill, int32_t buffID, Actor& target)
{
    SkillNode& node = *areaSkill.ReleaseNode;
    const auto* buffNode = node.As<BuffEffectNode>();
    return CreateAndAddBuff(node, buffID, target, areaSkill.Releaser, areaSkill.DurationTime,
                            buffNode ? buffNode->Maxlayer : 1, 1);
}

Ref<ActorRaySkill> CreateAndAddActorRaySkill(RayEffectNode& node, Actor* releaser, Actor& target)
{
    // The factory goes by name and returns a general type, so the cast can fail; Require covers
    // that case before the fields are set.
    auto& ray = Require(SkillFactory::I().CreateMapFuncSkill("ActorRaySkill", target)->As<ActorRaySkill>());
    ray.ReleaseNode = node;
    ray.Releaser = releaser;
    SkillManager::I().AddActorRaySkill(ray);
    return ray;
}

// Decides which entries make an area hurt by itself. SetUpArea relies on it when no damage is
// given.
bool SkillNodeAreaCauseDamage(const SkillNode& node)
{
    using enum SkillNodeEntry;
    return ListContains(std::array{Trauma, Lightning, Blaze, NoOverlayDot, OverLayDot}, node.Entry());
}

Ref<AreaSkill> CreateAreaskill(SkillNode& node, Actor* releaser, Vector2 pos, int32_t buffid, float durationTime,
                               int32_t effectID, float range, int32_t damage, ActorBuff* createBuff)
{
    Ref<AreaSkill> area = Make<AreaSkill>();
    area->Pos = pos;
    // A non-null createBuff marks an area that came out of a buff, and GetMutationAniAreaEffect
    // gives it the explosion look.
    area->CreateBuff = createBuff;
    SetUpArea(*area, node, releaser, buffid, durationTime, effectID, range, damage);
    SkillManager::I().AddAreaSkill(*area);
    return area;
}

// The result is not yet known to SkillManager and follows nothing: the caller has to do both, as
// CreateAureole does. The 0 lets SetUpArea choose the damage.
Ref<AreaSkillAura> CreateAreaskillAura(SkillNode& node, Actor* releaser, int32_t buffid, float durationTime,
                                       int32_t effectID, float range)
{
    Ref<AreaSkillAura> aura = Make<AreaSkillAura>();
    SetUpArea(*aura, node, releaser, buffid, durationTime, effectID, range, 0);
    return aura;
}

Ref<AreaSkillAura> CreateAureole(SkillNode& node, Actor* releaser, SceneObject& trans, int32_t buffid,
                                 float durationTime, int32_t effectID, float range)
{
    Ref<AreaSkillAura> aura = CreateAreaskillAura(node, releaser, buffid, durationTime, effectID, range);
    // The object to follow is set before the aura is added, so it has its place from the start.
    aura->FollowTrans = trans;
    SkillManager::I().AddAuraSkill(*aura, trans);
    return aura;
}

Ref<Actor> CreateSummonActorData(SummonEffectNode& node, Actor* summoner, int32_t actorID, Vector2 pos)
{
    // The lambda holds references to the parameters, so it is valid only while this call runs. It
    // sets the origin of the actor before the actor is returned.
    return ActorFactory::I().CreateActor(actorID, pos.x, pos.y, [&](Actor& actor) {
        actor.Summoner = summoner;
        actor.SummonEffectNode = node;
        actor.IsTrap = node.IsTrapNode();
        if (node.IsMasochisticNode())
            actor.Team = Team::CanHitByPlayerSummoned;
    });
}

void SummonActor(SummonEffectNode& node, Actor* summoner, int32_t actorID, Vector2 pos, ActorAction afterAdd)
{
    const Ref<Actor> summon = CreateSummonActorData(node, summoner, actorID, pos);
    // List and count are brought up to date before AddActor, so the callback already finds the
    // summon in both.
    node.summonedLst.push_back(summon);
    if (summoner && summon->IsSummon())
        ++summoner->SummerCount;

    // Captures nothing and finds node and summoner through the actor. The count falls under the
    // same IsSummon test that raised it: a summoner with 2 goes to 3 here and back to 2 on expiry.
    const auto expire = [](Actor& actor) {
        ActorList& live = actor.SummonEffectNode->summonedLst;
        // A summon that has already left the list is not killed or counted down here.
        if (!ListContains(live, &actor))
            return;
        ActorManager::I().ActorDie(actor);
        if (actor.Summoner && actor.IsSummon())
            --actor.Summoner->SummerCount;
        actor.SummonDurationTaskID.clear();
        RemoveFirst(live, &actor);
    };
    ActorManager::I().AddActor(*summon, WithLifetime(node, std::move(afterAdd), expire));
}

void CreateSupplies(SuppliesEffectNode& node, Actor* sender, int32_t actorID, Vector2 pos, ActorAction afterAdd)
{
    const auto claim = [&](Actor& actor) {
        actor.SuppliesEffectNode = node;
        actor.Summoner = sender;
    };
    // A supply is removed, not killed, and no list or count has to be adjusted as for a summon.
    const auto expire = [](Actor& actor) {
        ActorManager::I().RemoveActor(actor, "timeend");
        actor.SummonDurationTaskID.clear();
    };
    ActorFactory::I().CreateActorAndAdd(actorID, pos.x, pos.y, claim, WithLifetime(node, std::move(afterAdd), expire));
}

} // namespace Velmora::SkillNodeEx

/*
 * Makes melee swings in two halves joined by the hub. The Effect overloads choose where a swing
 * happens, and Sweep finds its direction and announces it with NotifyMeleeAttack. The actors that
 * were hit come back through OnMeleeHitActors, so StartEffect must have run for a swing to do
 * damage.
 */
#include "nodegraph/effects/MeleeEffectNode.h"

#include "actors/Actor.h"
#include "battlefield/MapEx.h"
#include "battlefield/MapScene.h"
#include "battlefield/MapSceneManager.h"
#include "data/rows/NodeRows.h"
#include "nodegraph/SkillNodeCsvEx.h"
#include "shell/EventHub.h"

namespace Velmora {

void MeleeEffectNode::SetCsvData_Internal(const Velmora::CsvSkillNode& row, DRandom& generator)
{
    SkillEffectNode::SetCsvData_Internal(row, generator);
    Angle = static_cast<float>(SkillNodeCsvEx::GetFanAngle(*this, generator));
}

void MeleeEffectNode::StartEffect()
{
    SkillEffectNode::StartEffect();
    EventHub& hub = EventHub::I();
    hub.OnMeleeHitActors += Handler(this, &MeleeEffectNode::OnMeleeHitActors);
}

void MeleeEffectNode::EndEffect()
{
    SkillEffectNode::EndEffect();
    EventHub& hub = EventHub::I();
    hub.OnMeleeHitActors -= Handler(this, &MeleeEffectNode::OnMeleeHitActors);
}

void MeleeEffectNode::Effect(Actor* sender)
{
    ReleaseSkill(sender);
    Sweep(sender, Require(sender).Position(), sender);
}

void MeleeEffectNode::Effect(Actor* sender, const ActorList& targets)
{
    ReleaseSkill(sender);
    // One swing at the place of each target, while the skill counts as released once for the whole
    // list.
    for (const Ref<Actor>& target : targets)
        Sweep(sender, target->Position(), target);
}

void MeleeEffectNode::Effect(Actor* sender, Vector2 pos)
{
    ReleaseSkill(sender);
    Sweep(sender, pos, nullptr);
}

void MeleeEffectNode::Sweep(Actor* sender, Vector2 pos, const Actor* notAt)
{
    if (BattleEnd())
        return;
    MapScene& scene = *MapSceneManager::CurMapScene;

    Vector2 direction;
    if (Entry() != SkillNodeEntry::CircleHit) {
        // The actor at whose place the swing happens is left out of the aiming, since the way to
        // it has no length. Null leaves out nobody.
        const auto isOther = [notAt](Actor& actor) { return &actor != notAt; };
        direction = MapEx::GetAttackDir(*scene.MapRoomData, sender, pos, Row().attacklogic, "", isOther);
    }
    if (!scene.CheckMeleeCanAdd(*this))
        return;
    // A circle has looked for no direction and the others may have found none. A squared length
    // below 1e-10, which is a length below 0.00001, counts as none, and Up stands in.
    if (direction.SqrLength() < 1e-10f)
        direction = Vector2::Up;

    EventHub::I().NotifyMeleeAttack(*this, sender, direction, pos);
    // RectangleHit strikes both ways: with direction (1, 0) a second attack goes to (-1, 0), so it
    // can report hits twice.
    if (Entry() == SkillNodeEntry::RectangleHit)
        EventHub::I().NotifyMeleeAttack(*this, sender, -direction, pos);
}

void MeleeEffectNode::OnMeleeHitActors(MeleeEffectNode& node, Actor* attacker, const ActorList& targets)
{
    // Swings of other melee nodes arrive here too.
    if (&node == this)
        HitActors(attacker, targets);
}

} // namespace Velmora

/*
 * Relays what skill nodes do, from firing and hitting to losing effect, between the code that
 * causes it and the code that reacts. Each notify method hands its arguments on in the same order
 * to its own event, and the struct holds no other state and enforces no order between events. An
 * argument taken by pointer may be null as far as its type goes, so a listener cannot assume an
 * attacker or sender.
 */
#pragma once

#include "shell/GameFwd.h"

namespace Velmora {

// Organs at work: firing, hitting, charging, and the reports of the objects that interval organs count.
struct NodeEffectEvents {
    // An actor released a skill-node effect (its view plays the attack).
    Event<Actor*, SkillNode&> OnActorFireSkill;
    void NotifyOnActorFireSkill(Actor* atker, SkillNode& node) { OnActorFireSkill(atker, node); }

    // A skill node's melee, projectile or ray delivery hit targets.
    Event<SkillNode&, Actor*, const std::vector<Ref<Actor>>&> OnSkillNodeHitActor;
    void NotifyOnSkillNodeHitActors(SkillNode& node, Actor* atker, const std::vector<Ref<Actor>>& targets)
    {
        OnSkillNodeHitActor(node, atker, targets);
    }

    // A charge counter gained or lost a charge.
    Event<ICharge&, bool> OnSkillChargeChange;
    // Serves both directions despite `Add` in the name: `add` is true for a charge gained and
    // false for one lost.
    void NofityOnSkillChangeAdd(ICharge& node, bool add) { OnSkillChargeChange(node, add); }

    // `isadd` carries the direction apart from `value`; both are forwarded as given, so a listener
    // has to read them together.
    Event<ICharge&, bool, int> OnSkillEnergyChange;
    void NofityOnSkillEnergyChange(ICharge& charge, bool isadd, int value)
    {
        OnSkillEnergyChange(charge, isadd, value);
    }

    // A projectile skill node fired.
    Event<SkillNode&> ProjectNodeBiuBiuBiu;
    void NotifyProjectNodeBiuBiuBiu(SkillNode& node) { ProjectNodeBiuBiuBiu(node); }

    // A projectile node shot (the map scene creates the emitter).
    Event<ProjectileNode&, ProjectileDataWrap&> OnProjectileShoot;
    void NotifyProjectileNodeShoot(ProjectileNode& node, ProjectileDataWrap& wrap) { OnProjectileShoot(node, wrap); }

    Event<SkillNode&> OnSkillNodeEffect;
    void NotifySkillNodeEffect(SkillNode& node) { OnSkillNodeEffect(node); }

    Event<SkillNode&> OnSkillNodeLoseEffect;
    void NotifySkillNodeLoseEffect(SkillNode& node) { OnSkillNodeLoseEffect(node); }

    // The target is passed here but not in the matching lose event, so a listener that must undo
    // something on it has to remember the target itself.
    Event<ProjectileNode&, Actor&> OnProjectileNodeEffect;
    void NotifyOnProjectileNodeEffect(ProjectileNode& node, Actor& target) { OnProjectileNodeEffect(node, target); }

    Event<ProjectileNode&> OnProjectileNodeLoseEffect;
    void NotifyOnProjectileNodeLoseEffect(ProjectileNode& node) { OnProjectileNodeLoseEffect(node); }

    // The reports share the leading arguments `reportNode`, `intervalNode` and `sender`. Both
    // nodes have the same type, so swapping them still compiles; keep the order at call sites. The
    // position is a copy that a listener may keep.
    Event<SkillNode*, SkillNode*, Actor*, Vector2> OnGameobjectReportPos;
    void NotifyOnGameObjectReportPos(SkillNode* reportNode, SkillNode* intervalNode, Actor* sender, Vector2 pos)
    {
        OnGameobjectReportPos(reportNode, intervalNode, sender, pos);
    }

    // A skill node was activated by its trigger.
    Event<SkillNode&> OnSkillNodeActivate;
    void NotifyOnSkillNodeActivate(SkillNode& node) { OnSkillNodeActivate(node); }

    // Unlike a position, the reported object comes by reference: a listener's changes reach the
    // live object, and the reference does not prolong its life. The buff, area, actor and beam
    // reports work the same way.
    Event<SkillNode*, SkillNode*, Actor*, BulletObj&> OnGameobjectReportBullet;
    void NotifyOnGameobjectReportBullet(SkillNode* reportNode, SkillNode* intervalNode, Actor* sender,
                                        BulletObj& bullet)
    {
        OnGameobjectReportBullet(reportNode, intervalNode, sender, bullet);
    }

    Event<SkillNode*, SkillNode*, Actor*, ActorEffectCtrl&> OnGameobjectReportBuff;
    void NotifyOnGameobjectReportBuff(SkillNode* reportNode, SkillNode* intervalNode, Actor* sender,
                                      ActorEffectCtrl& buff)
    {
        OnGameobjectReportBuff(reportNode, intervalNode, sender, buff);
    }

    Event<SkillNode*, SkillNode*, Actor*, AreaEffect&> OnGameobjectReportArea;
    void NotifyOnGameobjectReportArea(SkillNode* reportNode, SkillNode* intervalNode, Actor* sender, AreaEffect& area)
    {
        OnGameobjectReportArea(reportNode, intervalNode, sender, area);
    }

    Event<SkillNode*, SkillNode*, Actor*, ActorObj&> OnGameobjectReportActor;
    void NotifyOnGameobjectReportActor(SkillNode* reportNode, SkillNode* intervalNode, Actor* sender, ActorObj& actor)
    {
        OnGameobjectReportActor(reportNode, intervalNode, sender, actor);
    }

    Event<SkillNode*, SkillNode*, Actor*, BeamObj&> OnGameobjectReportBeam;
    void NotifyOnGameobjectReportBeam(SkillNode* reportNode, SkillNode* intervalNode, Actor* sender, BeamObj& beam)
    {
        OnGameobjectReportBeam(reportNode, intervalNode, sender, beam);
    }
};

} // namespace Velmora

/*
 * Carries attack news from the code that raises it to whoever subscribed, with no state beyond the
 * subscriptions themselves. Raisers call the Notify methods, which pass their arguments straight
 * on to the events. For hits on actors that call matters, because it raises two events in a fixed
 * order; raising the second event directly would leave out the listeners of the first. Nothing is
 * returned, so a raiser learns of a listener's effects only from the objects it passed.
 */
#pragma once

#include "shell/GameFwd.h"

namespace Velmora {

// Bullets, melee sweeps, beams and rays. Each hit has a before-event, heard ahead of every listener of the hit itself.
// A listener can end the battle, so a raiser checks its own state again afterwards.
struct AttackEvents {
    Event<BulletObj&> OnBulletAdd;
    void NotifyOnBulletAdd(BulletObj& obj) { OnBulletAdd(obj); }

    Event<BulletObj&> OnBulletReleased;
    void NotifyOnBulletReleased(BulletObj& obj) { OnBulletReleased(obj); }

    Event<ProjectileHitActorDataWrap&> OnBeforeBulletHitActor;
    Event<ProjectileHitActorDataWrap&> OnBulletHitActor;
    // Both events get the same wrap by non-const reference, so what an early listener changes in
    // it is seen by the later ones. The second event follows unconditionally: an early listener
    // has no flag here with which to call off the hit.
    void NotifyBulletHitActor(ProjectileHitActorDataWrap& dataWrap)
    {
        OnBeforeBulletHitActor(dataWrap);
        OnBulletHitActor(dataWrap);
    }

    Event<SceneObject&, Actor&, Vector2, Vector2> OnBulletHitNotActor;
    // Raised on its own, without a before-event, unlike a hit on an actor.
    void NotifyButtleHitNotActor(SceneObject& hitobj, Actor& actor, Vector2 pos, Vector2 dir)
    {
        OnBulletHitNotActor(hitobj, actor, pos, dir);
    }

    // A charged bullet finished charging and fired.
    Event<int, Vector2, Vector2> OnBulletChargeOver;
    // Listeners get a number, a place and a direction but no BulletObj, so they cannot reach the
    // bullet through this event.
    void NotifyOnBulletChargeOver(int tid, Vector2 pos, Vector2 dir) { OnBulletChargeOver(tid, pos, dir); }

    Event<int, Vector2> OnBulletHoverOver;
    void NotifyOnBulletHoverOver(int tid, Vector2 pos) { OnBulletHoverOver(tid, pos); }

    Event<MeleeEffectNode&, Actor*, Vector2, Vector2> OnMeleeAttack;
    // Carries no targets; the actors struck are reported separately through
    // NotifyOnMeleeHitActors.
    void NotifyMeleeAttack(MeleeEffectNode& melee, Actor* atker, Vector2 hitDir, Vector2 pos)
    {
        OnMeleeAttack(melee, atker, hitDir, pos);
    }

    Event<MeleeEffectNode&, Actor*, const std::vector<Ref<Actor>>&> OnBeforeMeleeHitActors;
    Event<MeleeEffectNode&, Actor*, const std::vector<Ref<Actor>>&> OnMeleeHitActors;
    // One call covers the whole list of targets, and both events see the same list, which
    // listeners cannot alter through this const reference. The attacker is a pointer, so check it
    // before use.
    void NotifyOnMeleeHitActors(MeleeEffectNode& node, Actor* atker, const std::vector<Ref<Actor>>& targets)
    {
        OnBeforeMeleeHitActors(node, atker, targets);
        OnMeleeHitActors(node, atker, targets);
    }

    Event<MeleeSkillEffectCtrlBase&> OnMeleeEffectRelease;
    void NotifyOnMeleeEffectRelease(MeleeSkillEffectCtrlBase& effectCtrlBase) { OnMeleeEffectRelease(effectCtrlBase); }

    // Create a beam object between two transforms.
    using AddBeamHandler = Event<BeamSkill&, SceneObject*, SceneObject*, BeamUpdateType>;
    AddBeamHandler OnAddBeam;
    void NotifyAddBeam(BeamSkill& skill, SceneObject* start, SceneObject* end, BeamUpdateType type)
    {
        OnAddBeam(skill, start, end, type);
    }

    // The beam was switched on.
    Event<BeamSkill&> OnBeamEffect;
    void NotifyBeamEffect(BeamSkill& skill) { OnBeamEffect(skill); }

    // The beam was switched off, despite the name.
    Event<BeamSkill&> OnBeamResume;
    void NotifyBeamResume(BeamSkill& skill) { OnBeamResume(skill); }

    Event<BeamSkill&> OnRemoveBeam;
    void NotifyRemoveBeam(BeamSkill& skill) { OnRemoveBeam(skill); }

    Event<BeamSkill&, const std::vector<Ref<Actor>>&> OnBeforeBeamHitActors;
    Event<BeamSkill&, const std::vector<Ref<Actor>>&> OnBeamHitActors;
    // Takes all targets in one call, as for melee, so a listener that acts on each actor must loop
    // over them.
    void NotifyBeamHitActors(BeamSkill& skill, const std::vector<Ref<Actor>>& targets)
    {
        OnBeforeBeamHitActors(skill, targets);
        OnBeamHitActors(skill, targets);
    }

    // A beam object became active.
    Event<BeamObj&> OnBeamObjEffect;
    void NotifyOnBeamObjEffect(BeamObj& obj) { OnBeamObjEffect(obj); }

    Event<BeamObj&> OnBeamObjRemove;
    void NotifyOnBeamObjRemove(BeamObj& obj) { OnBeamObjRemove(obj); }

    Event<ActorRaySkill&> OnAddActorRaySkill;
    // Independent of NotifyOnAddRaySkill, though both carry an ActorRaySkill: raising one does not
    // raise the other, and a listener must subscribe to the one it needs. The two removal events
    // are separate in the same way.
    void NotifyOnAddActorRaySkill(ActorRaySkill& raySkill) { OnAddActorRaySkill(raySkill); }

    Event<ActorRaySkill&> OnRemoveActorRaySkill;
    void NotifyOnRemoveActorRaySkill(ActorRaySkill& raySkill) { OnRemoveActorRaySkill(raySkill); }

    Event<ActorRaySkill&> OnAddRaySkill;
    void NotifyOnAddRaySkill(ActorRaySkill& raySkill) { OnAddRaySkill(raySkill); }

    Event<ActorRaySkill&> OnRemoveRaySkill;
    void NotifyOnRemoveRaySkill(ActorRaySkill& raySkill) { OnRemoveRaySkill(raySkill); }

    Event<ActorRaySkill&, Actor&> OnBeforeRaySkillHitActor;
    Event<ActorRaySkill&, Actor&> OnRaySkillHitActor;
    // Reports a single target, so several actors struck take several calls, each running its
    // before-event and hit event before the next begins.
    void NotifyOnRaySkillHitActor(ActorRaySkill& skill, Actor& target)
    {
        OnBeforeRaySkillHitActor(skill, target);
        OnRaySkillHitActor(skill, target);
    }

    Event<RayEffectNode*, ActorRayEffect&> OnRayEffectRelease;
    void NofityOnRayEffectRelease(RayEffectNode* node, ActorRayEffect& effect) { OnRayEffectRelease(node, effect); }
};

} // namespace Velmora

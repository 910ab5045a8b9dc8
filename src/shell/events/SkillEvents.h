/*
 * Relays changes to actors' skills and potions: gaining, replacing, levelling, cooling down,
 * taking effect and hitting. Each notify method raises its own event and no other, so code that
 * runs a sequence such as before, on and after must raise every step itself, in order. Most
 * arguments are plain notices, but the level-up check also brings an answer back through a
 * reference.
 */
#pragma once

#include "shell/GameFwd.h"

namespace Velmora {

// Skills held by actors, their cooldowns, and potions.
struct SkillEvents {
    // First of three steps around adding a skill; the order exists only in the order of the calls,
    // as nothing here links the three events.
    Event<MapActorSkill&> BeforeAddActorSkill;
    void NotifyBeforeAddActorSkill(MapActorSkill& skill) { BeforeAddActorSkill(skill); }

    Event<MapActorSkill&> OnAddActorSkill;
    void NotifyOnAddActorSkill(MapActorSkill& skill) { OnAddActorSkill(skill); }

    Event<MapActorSkill&> AfterAddActorSkill;
    void NotifyOnAfterAddActorSkill(MapActorSkill& skill) { AfterAddActorSkill(skill); }

    Event<MapActorSkill&> OnRemoveActorSkill;
    void NotifyOnRemoveActorSkill(MapActorSkill& skill) { OnRemoveActorSkill(skill); }

    Event<MapActorSkill&> OnRefreshActorSkill;
    void NotifyOnRefreshActorSkill(MapActorSkill& skill) { OnRefreshActorSkill(skill); }

    // More skills were gained than slots allow.
    Event<const std::vector<Ref<MapActorSkill>>&> OnActorSkillOverflow;
    void NotifyOnActorSkillOverflow(const std::vector<Ref<MapActorSkill>>& skills) { OnActorSkillOverflow(skills); }

    // Both skills have the same type, so swapped arguments would compile unnoticed: the replaced
    // skill goes first, the new one second.
    Event<MapActorSkill&, MapActorSkill&> OnActorSkillReplace;
    void NotifyOnActorSkillReplace(MapActorSkill& orlSkill, MapActorSkill& newSkill)
    {
        OnActorSkillReplace(orlSkill, newSkill);
    }

    Event<MapActorSkill&> OnActorSkillLevelUP;
    void NotifyOnActorSkillLevelUP(MapActorSkill& skill) { OnActorSkillLevelUP(skill); }

    // Clearing `canLevelUp` keeps the skill at its level.
    using DelegateCheckSkillCanLevelUp = Event<const CsvSkill*, bool&>;
    // The answer travels in the shared `bool&`, so the caller sets it to true beforehand. A
    // listener should clear it or leave it alone: if one clears it and a later one writes true,
    // the veto is lost.
    DelegateCheckSkillCanLevelUp CheckSkillCanLevelUp;
    void NotifyCheckSkillCanLevelUp(const CsvSkill* s, bool& canLevelUp) { CheckSkillCanLevelUp(s, canLevelUp); }

    // An actor skill was executed (its cooldown starts).
    Event<MapActorSkill&> OnActorSkillExcuted;
    void NotifyActorSkillExcuted(MapActorSkill& skill) { OnActorSkillExcuted(skill); }

    Event<MapActorSkill&, float> OnActorSkillCooldownStart;
    void NotifyActorSkillCooldownStart(MapActorSkill& skill, float cd) { OnActorSkillCooldownStart(skill, cd); }

    // Takes `ICooldown` where the start event takes `MapActorSkill`, so a listener here can rely
    // on no more than the cooldown interface.
    Event<ICooldown&> OnActorSkillCooldownEnd;
    void NotifyActorSkillCooldownEnd(ICooldown& skill) { OnActorSkillCooldownEnd(skill); }

    // Separate from `OnActorSkillEffect`, which reports a switch with a flag: raising one does not
    // raise the other, so listeners must choose the event they need.
    Event<MapActorSkill&> OnActorSkillEffectStart;
    void NotifyActorSkillEffectStart(MapActorSkill& skill) { OnActorSkillEffectStart(skill); }

    Event<MapActorSkill&> OnActorSkillEffectEnd;
    void NotifyActorSkillEffectEnd(MapActorSkill& skill) { OnActorSkillEffectEnd(skill); }

    // A skill's effect switched on or off.
    Event<Skill&, bool> OnActorSkillEffect;
    void NotifyActorSkillEffect(Skill& s, bool b) { OnActorSkillEffect(s, b); }

    // A skill dealt with a list of target actors.
    Event<const std::string&, Actor*, const std::vector<Ref<Actor>>&> OnAcceptDealActors;
    void NotifySkillDealActors(const std::string& skillID, Actor* owner, const std::vector<Ref<Actor>>& targets)
    {
        OnAcceptDealActors(skillID, owner, targets);
    }

    Event<Actor*, int, Skill&, Vector2, float> OnActorGroundSkillAttack;
    void NotifyOnActorGroundSkillAttack(Actor* releaser, int groundID, Skill& formSkill, Vector2 pos,
                                        float nextAttackInterval)
    {
        OnActorGroundSkillAttack(releaser, groundID, formSkill, pos, nextAttackInterval);
    }

    // Raised with the same arguments as `OnAfterSkillHit`. The list is const, so a listener cannot
    // add or drop hits through it.
    Event<Skill&, Actor*, const std::vector<Ref<SkillHitWrap>>&> OnBeforeSkillHit;
    void NotifyOnBeforeSkillHit(Skill& skill, Actor* attacker, const std::vector<Ref<SkillHitWrap>>& wraps)
    {
        OnBeforeSkillHit(skill, attacker, wraps);
    }

    Event<Skill&, Actor*, const std::vector<Ref<SkillHitWrap>>&> OnAfterSkillHit;
    void NotifyOnAfterSkillHit(Skill& skill, Actor* attacker, const std::vector<Ref<SkillHitWrap>>& wraps)
    {
        OnAfterSkillHit(skill, attacker, wraps);
    }

    Event<Potion&> OnAddPotion;
    void NotifyAddPotion(Potion& potion) { OnAddPotion(potion); }

    Event<Potion&> OnPotionAddCount;
    void NotifyPotionAddCount(Potion& potion) { OnPotionAddCount(potion); }

    // Both the skill row and the modifier map are const here, so listeners read the modifiers and
    // cannot adjust them through this event.
    Event<const CsvSkill*, const OrderedMap<int, float>&> OnUsePotionModifiers;
    void NotifyOnUsePotionModifiers(const CsvSkill* skill, const OrderedMap<int, float>& dic)
    {
        OnUsePotionModifiers(skill, dic);
    }
};

} // namespace Velmora

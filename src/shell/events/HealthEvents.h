#pragma once

#include "shell/GameFwd.h"

namespace Velmora {

// Heal multipliers or efficiencies that listeners add to a heal calculation.
using NotifyHealCalc = Event<HealCalc&, std::vector<int>&>;

// Damage, healing, hit points and the player's shells.
// A hit runs DlgChangeCritRes, OnExcuteDamageResult (inside which the battle manager raises OnBeforeExecuteDamageResult
// and applies it), then OnAfterExcuteDamageResult. The record returns to its pool right after that, so listeners must
// not keep it.
struct HealthEvents {
    // `isCrit` arrives as rolled; what the last listener leaves decides the hit.
    using DelegateChangeCritRes = Event<Actor&, SkillNode*, bool&, int&>;
    DelegateChangeCritRes DlgChangeCritRes;
    void NotifyOnChangeCritRes(Actor& target, SkillNode* node, bool& isCrit, int& changeLevel)
    {
        DlgChangeCritRes(target, node, isCrit, changeLevel);
    }

    // A computed hit is to be applied and shown.
    Event<DamageCalcResult&> OnExcuteDamageResult;
    void NotifyExcuteDamageResult(DamageCalcResult& result) { OnExcuteDamageResult(result); }

    // The target is alive and about to be hurt; changes to the record are applied.
    Event<DamageCalcResult&> OnBeforeExecuteDamageResult;
    void NotifyOnBeforeExecuteDamageResult(DamageCalcResult& result) { OnBeforeExecuteDamageResult(result); }

    Event<DamageCalcResult&> OnAfterExcuteDamageResult;
    void NotifyAfterExcuteDamageResult(DamageCalcResult& result) { OnAfterExcuteDamageResult(result); }

    // Listeners add heal multipliers to a heal calculation.
    NotifyHealCalc OnHealCalcMultis;
    void NotifyHealCalcMultis(HealCalc& healCalc, std::vector<int>& multis) { OnHealCalcMultis(healCalc, multis); }

    // Listeners add heal efficiencies to a heal calculation.
    NotifyHealCalc OnHealCalcEfficiencies;
    void NotifyHealCalcEfficiencies(HealCalc& healCalc, std::vector<int>& efficiencies)
    {
        OnHealCalcEfficiencies(healCalc, efficiencies);
    }

    Event<HealCalcResult&> OnExcuteHealResult;
    void NotifyExcuteHealResult(HealCalcResult& r) { OnExcuteHealResult(r); }

    // A listener may change the amount, which a forced loss ignores.
    using BeforeActorLoseHPDelegate = Event<Actor&, int&>;
    BeforeActorLoseHPDelegate BeforeActorLoseHP;
    void NotifyBeforeActorLoseHP(Actor& target, int& realLoseHp) { BeforeActorLoseHP(target, realLoseHp); }

    Event<Actor&, int> OnActorAddMaxHP;
    void NotifyActorAddMaxHP(Actor& actor, int max) { OnActorAddMaxHP(actor, max); }

    // An actor was healed by `hp` (the amount asked for; hit points are capped at the maximum).
    Event<Actor&, int> OnActorAddHP;
    void NotifyActorAddHP(Actor& actor, int hp) { OnActorAddHP(actor, hp); }

    // An actor's maximum hit points fell by `max` (its hit points are capped at the new maximum first).
    Event<Actor&, int> OnActorLoseMaxHP;
    void NotifyActorLoseMaxHP(Actor& actor, int max) { OnActorLoseMaxHP(actor, max); }

    // An actor lost `hp` hit points (the amount taken; hit points do not go below 0).
    Event<Actor&, int> OnActorLoseHP;
    void NotifyActorLoseHP(Actor& actor, int hp) { OnActorLoseHP(actor, hp); }

    // A heal went beyond the maximum hit points by `v`; raised before the heal is applied.
    Event<Actor&, int> OnOverfollowAddHP;
    void NotifyOnOverfollowAddHP(Actor& actor, int v) { OnOverfollowAddHP(actor, v); }

    // `shell` is the amount really added.
    Event<int> OnPlayerAddShell;
    void NotifyPlayerAddShell(int shell) { OnPlayerAddShell(shell); }

    Event<int> OnPlayerLoseShell;
    void NotifyPlayerLoseShell(int shell) { OnPlayerLoseShell(shell); }

    Event<int> OnPlayerAddTempShell;
    void NotifyPlayerAddTempShell(int shell) { OnPlayerAddTempShell(shell); }

    Event<int> OnPlayerLoseTempShell;
    void NotifyPlayerLoseTempShell(int shell) { OnPlayerLoseTempShell(shell); }
};

} // namespace Velmora

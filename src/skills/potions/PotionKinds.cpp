/*
 * Defines the potions that need code of their own and maps script names to constructors. Their
 * rules sit in overrides of Potion: CanAdd tests the player's maximum hit points, EffectOnAdd
 * changes the player, OnAttach and OnDetach pair event handlers, and OnUpdate repeats an action.
 * Count is not read here, because EffectOnAdd runs anew for each stacked potion.
 */
#include "skills/potions/PotionKinds.h"

#include "actors/ActorManager.h"
#include "battlefield/MapRoomData.h"
#include "progress/Player.h"
#include "shell/EventHub.h"
#include "skills/SkillSystem.h"
#include "skills/potions/PotionAndSkillEx.h"
#include "skills/potions/PotionModifierEnum.h"
#include "skills/timing/SkillComponentTime.h"

namespace Velmora {

namespace {

// Every hit on the player deals one more.
class BloodRage final : public Potion {
public:
    using Potion::Potion;

    void EffectOnAdd() override
    {
        // The base call applies the row's move speed modifier, which would be lost without it.
        Potion::EffectOnAdd();
        ++Player::I().SufferDamageAdd;
    }
};

// Hits hurt twice as much, but every further potion heals.
class LifeCycle final : public Potion {
public:
    using Potion::Potion;

    void EffectOnAdd() override
    {
        Potion::EffectOnAdd();
        // Stacking adds rather than multiplies: two of these raise the scale by 2.
        Player::I().SufferDamageAddScale += 1;
    }

    void OnAttach() override
    {
        Potion::OnAttach();
        EventHub::I().OnAddPotion += Handler(this, &LifeCycle::Heal);
        EventHub::I().OnPotionAddCount += Handler(this, &LifeCycle::Heal);
    }

    void OnDetach() override
    {
        Potion::OnDetach();
        // Has to mirror OnAttach: a handler left behind would go on healing after the potion is
        // detached.
        EventHub::I().OnAddPotion -= Handler(this, &LifeCycle::Heal);
        EventHub::I().OnPotionAddCount -= Handler(this, &LifeCycle::Heal);
    }

private:
    void Heal(Potion& /*added*/) { ActorManager::I().ActorAddHP(Player::I(), 1); }
};

// One more hit point, in place of the usual effect.
class LifeInc final : public Potion {
public:
    using Potion::Potion;

    void EffectOnAdd() override { ActorManager::I().ActorAddMaxHP(Player::I(), 1, true); }
};

// Chaining bullets may come back through the player, at the price of a hit point.
class Inoculation final : public Potion {
public:
    using Potion::Potion;

    // At least 2 are needed, so that losing 1 leaves 1.
    bool CanAdd() const override { return Player::I().MaxHP > 1; }

    void EffectOnAdd() override
    {
        Potion::EffectOnAdd();
        ActorManager::I().ActorLoseMaxHP(Player::I(), 1, false);
        Player::I().CanChainSelf = true;
    }
};

// Each one added takes loseMaxHp off the player's maximum, besides what the row's modifiers do.
class ShieldBlast final : public Potion {
public:
    using Potion::Potion;

    bool CanAdd() const override { return Player::I().MaxHP >= loseMaxHp; }

    void EffectOnAdd() override
    {
        Potion::EffectOnAdd();
        ActorManager::I().ActorLoseMaxHP(Player::I(), loseMaxHp, false);
    }

private:
    static constexpr int32_t loseMaxHp = 2;
};

// Leaves the player with one hit point for good.
class Venture final : public Potion {
public:
    using Potion::Potion;

    void EffectOnAdd() override
    {
        Potion::EffectOnAdd();
        Player& player = Player::I();
        player.MaxHPIsOne = true;
        // Takes whatever exceeds one: a maximum of 5 loses 4, and a maximum of 1 loses 0.
        ActorManager::I().ActorLoseMaxHP(player, player.MaxHP - 1, false);
    }
};

// The skills that it applies to gain no levels.
class Hedgehog final : public Potion {
public:
    using Potion::Potion;

    void OnAttach() override
    {
        Potion::OnAttach();
        EventHub::I().CheckSkillCanLevelUp += Handler(this, &Hedgehog::CheckLevelUp);
    }

    void OnDetach() override
    {
        Potion::OnDetach();
        EventHub::I().CheckSkillCanLevelUp -= Handler(this, &Hedgehog::CheckLevelUp);
    }

private:
    void CheckLevelUp(const CsvSkill* row, bool& canLevelUp)
    {
        // A value above zero means that the player's potions give this row the Hedgehog modifier.
        // The handler only ever clears the flag and never sets it, so a refusal by another
        // listener stands.
        if (SkillEx::GetPotionValueWithKey(Require(row), PotionModifierEnum::Hedgehog) > 0)
            canLevelUp = false;
    }
};

// Summons next to the player do not expire.
class Renew final : public Potion {
public:
    using Potion::Potion;

    // Runs because the base OnAttach registers the potion for updates.
    void OnUpdate(float /*deltaTime*/) override
    {
        Player& player = Player::I();
        // Without a map there are no actors to search, and the call below would go through a null
        // pointer.
        if (!player.Map())
            return;
        SkillComponentTime& timers = Require(SkillSystem::I().GetComponet<SkillComponentTime>());
        // Resetting the timer on every update keeps it from running out while the summon stays
        // within 1 unit of the player. Summons of other actors are passed over.
        for (const Actor* actor : player.Map()->GetActorsInRange(player, effectRange, {}))
            if (actor->IsSummon() && actor->Summoner.Get() == &player)
                timers.ResetTask(actor->SummonDurationTaskID, false);
    }

private:
    static constexpr float effectRange = 1; // world units
};

// Gives each kind a plain function of the same type, so the table can be constexpr and
// PotionFactory can store the pointer without knowing the class.
template <class Kind>
Ref<Potion> MakePotion(int32_t id)
{
    return Make<Kind>(id);
}

// A new kind with rules needs its line here. Listed among PlainKinds instead, its script would
// make a base Potion and its overrides would not run.
constexpr std::pair<std::string_view, PotionConstructor> KindsWithRules[] = {
    {"BloodRage", MakePotion<BloodRage>},     {"Hedgehog", MakePotion<Hedgehog>},
    {"Inoculation", MakePotion<Inoculation>}, {"LifeCycle", MakePotion<LifeCycle>},
    {"LifeInc", MakePotion<LifeInc>},         {"Renew", MakePotion<Renew>},
    {"ShieldBlast", MakePotion<ShieldBlast>}, {"Venture", MakePotion<Venture>},
};

// These act through the modifiers of their rows alone.
// clang-format off
constexpr std::string_view PlainKinds[] = {
    "AcidInc", "ADInc", "AEInc", "AilmentInc", "AoEInc", "ArchersTear", "AtkSpdInc", "Bait", "Blitzkrieg",
    "BoxerFingerBone", "ButchersApron", "Cadence", "CDDec", "ChainReaction", "Charging", "ClumsyAttack", "CMInc",
    "CoagulationVirus", "ColdInc", "ColdSnap", "ColdToFire", "Colorful", "Coordinate", "CounterDamage", "CritInc",
    "DamageInc", "DecapitatorMask", "Detonate", "Domino", "DoTInc", "DualWield", "DurationInc", "FarShot", "FireInc",
    "FireMinion", "FireToLight", "Fort", "Fury", "Ghost", "Guardian", "HeavyHilt", "HeavyStun", "IceBreaker",
    "Imbalance", "Infection", "IronGrip", "Legacy", "Legion", "LethalVine", "LightInc", "LightningBlast",
    "LightToAcid", "LoneMessenger", "Machine", "Madness", "MASInc", "MeditationPotion", "MeleeInc", "MinionDuration",
    "MinionInc", "MinionPoisonToFire", "MinionSpd", "MultiMinion", "MultiProjectile", "MultiStrike", "MultiTrap",
    "Nightblade", "Onslaught", "PerfectAgony", "Permafrost", "PhysInc", "Pierce", "PointBlank", "PoisonToPhys",
    "Precision", "ProjectileInc", "ProjectileMax", "PSInc", "Reckless", "Recycle", "Reverse", "RhinoHorn", "Scrap",
    "Sham", "ShieldWall", "SmashPromoter", "SneakAttack", "Suppress", "Surgery", "ThinkTwice", "TrapInc",
    "TrapTeleport", "Unbound", "VoidManipulation", "WisdomHilt",
};
// clang-format on

} // namespace

PotionConstructor FindPotionKind(std::string_view script)
{
    // This table is searched first, so a name in both would get its own class. Names must match
    // exactly, case included; null means that neither table has the name, and PotionFactory fails
    // on it.
    for (const auto& [name, constructor] : KindsWithRules)
        if (name == script)
            return constructor;
    return ListContains(PlainKinds, script) ? MakePotion<Potion> : nullptr;
}

} // namespace Velmora

#pragma once

#include <cstdint>
#include <vector>

namespace Velmora {

enum class NodeEvent : int32_t;

// The dials of an actor that buffs, talents, battle effects and potions turn, and that the damage rules, the nodes and
// the run's economy read. A source adds its amount when it is attached and takes it back when it is detached, so
// sources stack. An `...AddScale` of 0.25 means "25 % more". None of this is saved.
struct ActorModifiers {
    // Damage dealt
    float DamageAddScale = 0;
    float NotDotDamageAddScale = 0;       // for every hit that is not damage over time
    float TargetDebuffAddDamageScale = 0; // per kind of debuff on the target
    float CellAddDamageScale_20_Cell = 0; // per whole 20 cells held
    float StationaryDamage = 0;           // scale added while standing still
    float PoisonDamageAddScale = 0;
    float BeamDamageAddScale = 0;
    float ExProjectileNodeCountAddDamageScale = 0;
    bool NoDamage = false;
    bool DotInfect = false; // damage over time spreads from a dying actor

    // Critical hits
    float ExCritDamageMultScale = 0;
    float ExCritProbabilityMultScale = 0;
    bool MeleeCirt = false; // melee hits are always critical
    bool NoCrite = false;
    bool NoCritNoDamage = false;
    bool CritTrans = false;

    // Damage taken and healing
    float SufferDamageAddScale = 0;
    int32_t SufferDamageAdd = 0; // added to every hit
    int32_t BossDamage = 0;      // added to a boss's touch
    float ExTreatAddScale = 0;
    bool BanTreat = false;   // a heal is shown but gives nothing
    bool CantAddHp = false;  // a heal is ignored altogether
    bool MaxHPIsOne = false; // the maximum cannot be raised

    // Phasing
    float PhaseTimeAddScale = 0; // seconds per node held
    bool PhaseKill = false;

    // Attack speed
    float HPActivation = 0;     // gained per missing hit point
    float MoveAtkSpeedDown = 0; // lost while moving

    // Organ efficiency
    float OrganEfficiencyAddScale = 0;
    float DirConnectBrainEfficiencyAddScale = 0;
    float EfficiencyAddScaleWhenChildNoSolt = 0;
    float CochleaDamageEffectAddScale = 0;
    bool HornAntidecay = false; // horns use the next two in place of their attenuation
    float HornDecay = 0;
    float HornEnhance = 0;
    bool NoRootAttenuation = false;
    bool RetinaDown = false; // deep eyes lose efficiency

    // Effects of nodes
    float NodeDurationAddScale = 0;
    float ExNodeRangeAddScale = 0;
    float MeleeRangeAddScale = 0;
    float AuraRangeAddScale = 0;
    float AreaDiffuseFrequencyAddScale = 0;
    float BuffEffectAddScale = 0;
    float BulletSpeedAddScale = 0;
    float SuppliesDurationAddScale = 0;
    int32_t ExProjectileCount = 0; // per emitter
    bool CanChainSelf = false;     // chaining bullets may come back to this actor

    // Summons
    float SummonCountAddScale = 0;
    bool NoChildCount = false; // summon nodes make no minions
    bool SummonRespawn = false;

    // Triggers
    std::vector<NodeEvent> ShareChargeConditions; // these charge every charge trigger too
    int32_t ExChargeTimes = 0;                    // per charging event
    float MaxChargeAddScale = 0;
    float IndirectTriggerMissProbability = 0;
    bool CochleaMultTrigger = false; // monitor triggers fire several times

    // Brain capacity
    int32_t SameNodeCapacityAdd = 0;  // per node of the same kind
    int32_t BellyExBrainCapacity = 0; // used by each debuff node
    int32_t SpineExBrainCapacity = 0; // used by each attack trigger

    // Cells
    int32_t GetCellWithBattleTime = 0;             // gained at a battle's end, per second of the level
    float CellManagementAddScaleAtBattleStart = 0; // interest on the cells held
    bool CellErase = false;                        // cells are lost when a battle starts
    bool NoCellDrop = false;
    float MissCellOnPickUp = 0; // chance, 0 to 1

    // Recycling
    float ExRecycleCellNummAddScale = 0;
    bool RecycleUnConnectNodeAtBattleStart = false;
    bool RecyclePickOrgan = false;

    // Rewards and rerolls
    int32_t AdditionalSelect = 0; // choices beyond the usual three
    bool CopySkillNode = false;
    bool FobidRollNode = false;
    int32_t RefreshRarity = 0;
    int32_t FixedRollCost = 0; // above 0: the price of every reroll
    float RerollAddScale = 0;
    float ExRerollSkillPotionCostAddScale = 0;

    // The level
    bool BossCopy = false;
    float AlertDown = 0; // the death ring closes this fraction further

    // Skills
    int32_t SkillMaxLevelLimit = 0;
    bool OnlyOneSkill = false;
    bool CloseCombat = false;
    bool Legacy = false;
    bool Bait = false;
};

} // namespace Velmora

/*
 * Turns four constant tables into skill kinds, where a row names a modifier of an actor and the
 * way in which the skill's value changes it. AddDialKinds registers a factory for each row; the
 * factory makes a DialSkill, which passes the targets it is given through SetAttribute and
 * UnSetAttribute on to Turn. Undoing runs the same arithmetic with the sign flipped, so a number
 * comes back to where it was only if both calls see the same value and each apply is matched by
 * one undo.
 */
#include "actors/Actor.h"
#include "shell/EventHub.h"
#include "skills/SkillKinds.h"
#include "skills/talents/CharacterSkill.h"

#include <span>
#include <variant>

namespace Velmora {

namespace {

// Chooses what Turn adds to a numeric field. A flag is set or cleared without regard to it.
enum class Amount {
    Value, // the row's; truncated for a whole-number field
    MinusValue,
    One,      // whatever the row says
    Capacity, // like Value, and the brains must be measured again afterwards
};

// A talent or daily effect that does nothing but change one of an actor's modifiers. A flag is set and cleared, not
// counted, so two sources of one flag share it.
struct Dial {
    // The key under which AddDials registers the kind. It need not resemble the field:
    // RefreshDisable works on FobidRollNode.
    const char* name;
    // The type held here picks the branch in Turn: a float takes the change as it is, an integer
    // takes it through ToInt, and a flag takes only on or off.
    std::variant<float Actor::*, int32_t Actor::*, bool Actor::*> field;
    Amount amount = Amount::Value;
    // Gets the same signed change as the first field, on the same calls. Null for a row with one
    // field.
    float Actor::*secondField = nullptr;
};

// Talents that the player's summons share.
constexpr Dial SharedTalents[] = {
    {"BladderAdditionalCharge", &Actor::ExChargeTimes},
    {"BrainDamageScale", &Actor::DirConnectBrainEfficiencyAddScale},
    {"CellDamageScale", &Actor::CellAddDamageScale_20_Cell},
    {"CellErase", &Actor::CellErase},
    {"CellManagement", &Actor::CellManagementAddScaleAtBattleStart},
    {"CochleaMultTrigger", &Actor::CochleaMultTrigger},
    {"DamageReduceExceptDot", &Actor::NotDotDamageAddScale},
    {"DamageScaleChange", &Actor::DamageAddScale},
    {"DebuffTypeChangeDamageScale", &Actor::TargetDebuffAddDamageScale},
    {"DotInfect", &Actor::DotInfect},
    {"DoubleCritDamage", &Actor::ExCritDamageMultScale, Amount::One},
    {"DoubleCritProbability", &Actor::ExCritProbabilityMultScale, Amount::One},
    {"EfficiencyScale", &Actor::OrganEfficiencyAddScale},
    {"HornAntidecay", &Actor::HornAntidecay},
    {"HornDecay", &Actor::HornDecay},
    {"HornEnhance", &Actor::HornEnhance},
    {"HPActivation", &Actor::HPActivation},
    {"MeleeRepeateHit", &Actor::MeleeCirt},
    {"MoveSpeedChange", &Actor::ExtraSpeedAddScale},
    {"NoCritNoDamage", &Actor::NoCritNoDamage},
    {"NoDamage", &Actor::NoDamage},
    {"NoFertility", &Actor::NoChildCount},
    {"NoMove", &Actor::MoveAtkSpeedDown},
    {"RootDouble", &Actor::NoRootAttenuation},
    {"SkillNodeAtkSpeedChange", &Actor::AttackSpeedAddScale},
    {"SkillNodeDurationAddScale", &Actor::NodeDurationAddScale},
    {"SkillNodeNoCrit", &Actor::NoCrite},
    {"StationaryDamage", &Actor::StationaryDamage},
    {"SummonCountAddScale", &Actor::SummonCountAddScale},
    {"TakenDouble", &Actor::SufferDamageAddScale},
    {"TentacleAdd", &Actor::ExProjectileCount},
    {"VesselEfficiency", &Actor::EfficiencyAddScaleWhenChildNoSolt},
};

// Registered with Reach::Player, so a summon handed to one of these skills is passed over.
// SufferDamageAddScale also stands in the shared table, under TakenDouble, which does reach
// summons.
constexpr Dial PlayerTalents[] = {
    {"AdditionalSelect", &Actor::AdditionalSelect, Amount::One},
    {"CopySkillNode", &Actor::CopySkillNode},
    {"ExRecycleCellNummAddScale", &Actor::ExRecycleCellNummAddScale},
    {"GetCellWithBattleTime", &Actor::GetCellWithBattleTime},
    {"NoCellDrop", &Actor::NoCellDrop},
    {"PhaseTimeAddScale", &Actor::PhaseTimeAddScale},
    {"RecycleUnConnectNodeAtBattleStart", &Actor::RecycleUnConnectNodeAtBattleStart},
    {"RefreshDisable", &Actor::FobidRollNode},
    {"RefreshHighCost", &Actor::FixedRollCost},
    {"RefreshRarity", &Actor::RefreshRarity, Amount::One},
    {"TreatAndSuffDamageScaleChange", &Actor::SufferDamageAddScale, Amount::Value, &Actor::ExTreatAddScale},
    {"TypePenalty", &Actor::SameNodeCapacityAdd, Amount::Capacity},
};

// Daily effects that the player's summons share.
constexpr Dial SharedDailyEffects[] = {
    {"AreaDown", &Actor::ExNodeRangeAddScale, Amount::MinusValue},
    {"BladderDown", &Actor::MaxChargeAddScale},
    {"BuffDown", &Actor::BuffEffectAddScale, Amount::MinusValue},
    {"CochleaDown", &Actor::CochleaDamageEffectAddScale, Amount::MinusValue},
    {"DamageDown", &Actor::DamageAddScale, Amount::MinusValue},
    {"EfficiencyDown", &Actor::OrganEfficiencyAddScale, Amount::MinusValue},
    {"GlandDown", &Actor::BeamDamageAddScale, Amount::MinusValue},
    {"IntestineDown", &Actor::AreaDiffuseFrequencyAddScale, Amount::MinusValue},
    {"LimbDown", &Actor::MeleeRangeAddScale, Amount::MinusValue},
    {"LootRecycle", &Actor::RecyclePickOrgan},
    {"LungDown", &Actor::AuraRangeAddScale, Amount::MinusValue},
    {"MinionDown", &Actor::SummonCountAddScale, Amount::MinusValue},
    {"NerveDown", &Actor::IndirectTriggerMissProbability},
    {"PoisonDown", &Actor::PoisonDamageAddScale, Amount::MinusValue},
    {"ProjectileDown", &Actor::BulletSpeedAddScale, Amount::MinusValue},
    {"RateDown", &Actor::AttackSpeedAddScale, Amount::MinusValue},
    {"RetinaDown", &Actor::RetinaDown},
    {"RootDown", &Actor::SuppliesDurationAddScale, Amount::MinusValue},
};

// Fields recur between tables, and since Turn adds to a number instead of assigning it, the
// sources stack and can come off in any order. MoveSpeedChange and MoveDown, for one, both work on
// ExtraSpeedAddScale, with opposite signs.
constexpr Dial PlayerDailyEffects[] = {
    {"AlertDown", &Actor::AlertDown},
    {"BellyDown", &Actor::BellyExBrainCapacity, Amount::Capacity},
    {"BossDamage", &Actor::BossDamage},
    {"DuplicateBoss", &Actor::BossCopy},
    {"LostCell", &Actor::MissCellOnPickUp},
    {"MoveDown", &Actor::ExtraSpeedAddScale, Amount::MinusValue},
    {"NoGeneration", &Actor::BanTreat},
    {"PhaseDown", &Actor::PhaseTimeAddScale, Amount::MinusValue},
    {"RecycleDown", &Actor::ExRecycleCellNummAddScale, Amount::MinusValue},
    {"RerollDouble", &Actor::RerollAddScale},
    {"SpineDown", &Actor::SpineExBrainCapacity, Amount::Capacity},
    {"TakenDamage", &Actor::SufferDamageAdd},
};

// Applies or undoes one row on one actor. With a value of 0.25, a MinusValue row adds -0.25 when
// turned on and 0.25 when turned off.
void Turn(const Dial& dial, Actor& actor, float value, bool on)
{
    const float amount = dial.amount == Amount::One ? 1 : dial.amount == Amount::MinusValue ? -value : value;
    // The sign is flipped before the truncation, so both directions round alike: 2.7 adds 2 to a
    // whole-number field and later takes 2 off again.
    const float change = on ? amount : -amount;
    if (const auto* scale = std::get_if<float Actor::*>(&dial.field))
        actor.** scale += change;
    else if (const auto* count = std::get_if<int32_t Actor::*>(&dial.field))
        actor.** count += ToInt(change);
    else
        actor.*std::get<bool Actor::*>(dial.field) = on;

    if (dial.secondField)
        actor.*dial.secondField += change;
    // Comes after the field has changed, so that the brains are measured with the new number.
    // Turning off needs it as much as turning on.
    if (dial.amount == Amount::Capacity)
        EventHub::I().NotifyOnCheckBrainCapacity();
}

enum class Reach { Player, PlayerAndSummons };

// Category is the base class, CharacterSkill or BattleEffect, so one body serves talents and daily
// effects alike. It must be constructible from the owner and offer the two attribute hooks.
template <class Category>
class DialSkill final : public Category {
public:
    DialSkill(Actor& owner, const Dial& dial, Reach reach) : Category(owner), m_dial(dial), m_reach(reach) {}

private:
    void SetAttribute(Actor& target) override { Apply(target, true); }
    void UnSetAttribute(Actor& target) override { Apply(target, false); }

    void Apply(Actor& target, bool on) const
    {
        // The same test guards both directions, so a target skipped when the skill was applied is
        // skipped when it is undone. The members need `this->` because they come from a base that
        // depends on the template parameter.
        if (m_reach == Reach::PlayerAndSummons || this->IsOwner(&target))
            Turn(m_dial, target, this->Property_Value_Divide10000, on);
    }

    // Refers to a row of the tables above, which live as long as the program. A Dial built on the
    // stack would leave this dangling.
    const Dial& m_dial;
    Reach m_reach;
};

template <class Category>
void AddDials(SkillKinds& kinds, std::span<const Dial> dials, Reach reach)
{
    // The loop variable is a reference, so the capture refers to the table row itself and stays
    // valid after the loop. Iterating by value would leave each factory with a dead copy.
    for (const Dial& dial : dials)
        kinds.Add(dial.name, [&dial, reach](Actor& owner) { return Make<DialSkill<Category>>(owner, dial, reach); });
}

} // namespace

void AddDialKinds(SkillKinds& kinds)
{
    AddDials<CharacterSkill>(kinds, SharedTalents, Reach::PlayerAndSummons);
    AddDials<CharacterSkill>(kinds, PlayerTalents, Reach::Player);
    AddDials<BattleEffect>(kinds, SharedDailyEffects, Reach::PlayerAndSummons);
    AddDials<BattleEffect>(kinds, PlayerDailyEffects, Reach::Player);
}

} // namespace Velmora

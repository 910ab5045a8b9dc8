/*
 * Keeps the crowd of an area: positions are generated for its radius, the first units appear at
 * random moments, and later ones fill the gaps. AreaUnitEffects holds the units that are out, and
 * each PosIndex points into UnitPositions. That list can be replaced while units live or births
 * wait, so an index kept over time is checked against its size before use.
 */
#include "battlefield/effects/AreaEffect.h"

#include "base/Entropy.h"
#include "base/Lists.h"
#include "battlefield/effects/AreaUnitEffect.h"
#include "battlefield/effects/AreaUnitLayout.h"

namespace Velmora {

namespace {

constexpr float UnitDeathSpread = 0.2f; // seconds within which idling units die once their area stops

} // namespace

void AreaEffect::GenerateUnitPositions()
{
    if (Mode == AreaEffectSampleMode::CircleSample)
        UnitPositions = AreaUnitLayout::Rings(m_radius, Thickness_D, Thickness_C, Chaos);
    else
        UnitPositions = AreaUnitLayout::Scatter(m_radius);
}

bool AreaEffect::CanAddUnits() const
{
    return !UnitsEffects.empty() && GroupObjectPool<AreaUnitEffect>::I().countActive() < MaxUnits;
}

void AreaEffect::StartBorn()
{
    if (!CanAddUnits())
        return;
    for (int index = 0; index < SizeOf(UnitPositions); ++index)
        StartRoutine(BornLater(index));
}

Routine AreaEffect::BornLater(int index)
{
    co_await WaitSeconds(Entropy::Range(0.0f, BornTime));
    if (index < SizeOf(UnitPositions))
        PlayUnitBornEffect(index);
}

void AreaEffect::RefillUnits()
{
    // Waits until the first births are over, so as not to fill their places twice. With 10 units
    // and 12 positions it adds units at 10 and 11.
    while (elapsed > BornTime && AreaUnitEffects.size() < UnitPositions.size() && CanAddUnits())
        PlayUnitBornEffect(SizeOf(AreaUnitEffects));
}

// Needs a valid index and at least one name in UnitsEffects; neither is checked here.
void AreaEffect::PlayUnitBornEffect(int index)
{
    const std::string& name = UnitsEffects[static_cast<size_t>(Entropy::Range(0, SizeOf(UnitsEffects)))];
    AreaUnitEffect& unit = Require(GroupObjectPool<AreaUnitEffect>::I().Get(name));
    unit.Init(areaSkill);
    unit.Owner().SetParent(UnitEffectTrans, false);
    unit.Owner().SetLocalPosition(UnitPositions[static_cast<size_t>(index)]);
    unit.ChaneSpriteLayer("effect_area_unit");
    unit.SetAllowAutoDeath(!unit.loopIdle);
    // Through this link the unit reports its death to UnitEnd.
    unit.AreaEffect = this;
    unit.PosIndex = index;
    AreaUnitEffects.emplace_back(unit);
}

Routine AreaEffect::KillLater(PoolHandle<AreaUnitEffect> unit)
{
    co_await WaitSeconds(Entropy::Range(0.0f, UnitDeathSpread));
    // The unit may have died, or been taken for another use, during the wait.
    if (IsStillOut(unit))
        unit.Get()->PlayDeath();
}

void AreaEffect::UnitEnd(AreaUnitEffect& unit)
{
    // A unit that had to be told to die would idle for ever in its next life.
    const bool livesOn = active && idleLoop && !m_ground_death && (unit.AllowAutoDeath() || !m_destroy);
    // A unit that lives on moves to the position its index has now. If a smaller radius left 8
    // positions, a unit with index 9 leaves instead.
    if (livesOn && unit.PosIndex < SizeOf(UnitPositions)) {
        unit.Owner().SetLocalPosition(UnitPositions[static_cast<size_t>(unit.PosIndex)]);
    } else {
        RemoveFirst(AreaUnitEffects, &unit);
        unit.End();
    }
}

} // namespace Velmora

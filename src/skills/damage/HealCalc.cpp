/*
 * Lets the listeners of two events fill the percentage lists, then sends the resulting heal out
 * through a third event.
 */
#include "skills/damage/HealCalc.h"

#include "actors/Actor.h"
#include "actors/SaturateToInt.h"
#include "shell/EventHub.h"

#include <numeric>

namespace Velmora {

namespace {

float SumOfPercents(const std::vector<int>& percents)
{
    // The sum runs in 64 bits, so many large entries cannot overflow an int.
    return static_cast<float>(std::accumulate(percents.begin(), percents.end(), int64_t{0})) / 100;
}

} // namespace

HealCalc::HealCalc(int32_t heal, Actor& healed) : BasicHeal(heal), Healed(healed) {}

void HealCalc::Excute()
{
    EventHub& hub = EventHub::I();
    hub.NotifyHealCalcMultis(*this, Multis);
    hub.NotifyHealCalcEfficiencies(*this, Efficiencies);

    // Multipliers start from 100 percent and efficiencies from zero: a heal of 50 with multipliers
    // {20} and efficiencies {60, 40} gives 1.2 * 50 * 1 = 60.
    const float multiplier = std::max(0.0f, SumOfPercents(Multis) + 1);
    const float efficiency = std::max(0.0f, SumOfPercents(Efficiencies));
    HealCalcResult result{SaturateToInt(multiplier * static_cast<float>(std::max(0, BasicHeal)) * efficiency), Healed};
    hub.NotifyExcuteHealResult(result);
}

} // namespace Velmora

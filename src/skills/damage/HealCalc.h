#pragma once

#include "shell/GameFwd.h"
#include "shell/Prelude.h"

namespace Velmora {

// The heal that listeners have made up, as it is about to be applied.
class HealCalcResult {
public:
    int32_t Heal = 0;
    Ref<Actor> Healed;
};

// A heal whose strength is made up by listeners, in percent. Without an efficiency it heals nothing.
class HealCalc {
public:
    HealCalc(int32_t heal, Actor& healed);

    int32_t BasicHeal;
    Ref<Actor> Healed;
    std::vector<int> Multis;
    std::vector<int> Efficiencies;

    void Excute();
};

} // namespace Velmora

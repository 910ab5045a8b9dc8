/*
 * Declares a drop that holds a cell count and pays it out through InteractEffect.
 */
#pragma once

#include "skills/SkillInterfaces.h"
#include "skills/mapobjects/InteractSkill.h"

namespace Velmora {

// The cells that an enemy dropped.
class CellRewward final : public InteractSkill, public IMagnet {
public:
    using InteractSkill::InteractSkill;

    int32_t CellCount = 0;
    // Set at the player's first touch, before the miss roll, so a missed drop cannot be tried
    // again.
    bool haspick = false;

    void SetCellCount(int32_t count) { CellCount = count; }

private:
    void InteractEffect(Actor* actor) override;
};

} // namespace Velmora

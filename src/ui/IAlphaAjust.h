#pragma once

#include "shell/Prelude.h"

namespace Velmora {

// A battlefield effect whose opacity follows the player's effect-transparency setting.
class IAlphaAjust {
public:
    virtual ~IAlphaAjust() = default;
    virtual void SetAlphaEffect() = 0;
};

} // namespace Velmora

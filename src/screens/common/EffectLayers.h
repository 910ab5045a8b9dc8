#pragma once

#include "engine/render/particles/ParticleSystem.h"
#include "engine/ui/Canvas.h"
#include "shell/Prelude.h"

namespace Velmora {

// Draws the particles over the screen and `front` over both. The screen's own order changes whenever another screen
// opens, so this is for every frame.
inline void LayerEffect(const Behaviour& screen, ParticleSystem& particles, Canvas& front)
{
    const int order = Require(screen.Owner().Get<Canvas>()).sortingOrder;
    particles.sortingOrder = order + 1;
    front.sortingOrder = order + 2;
}

} // namespace Velmora

#pragma once

#include "ui/UIFwd.h"

namespace Velmora {

// Plays the state "play" of the animator on its object on request. Its entry state is "rest".
class SimpleAnimation final : public Behaviour {
public:
    // From the start, also when it is playing.
    void Play();
    void Stop();
};

} // namespace Velmora

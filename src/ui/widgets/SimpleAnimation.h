#pragma once

#include "ui/UIFwd.h"

namespace Velmora {

// Plays the state "play" of the animator on its object on request. The controller's entry state is the rest pose.
class SimpleAnimation final : public Behaviour {
public:
    // From the start, also when it is playing.
    void Play();
    void Stop();
};

} // namespace Velmora

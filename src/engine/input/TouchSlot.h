#pragma once

#include "base/Vector2.h"
#include "engine/input/Controls.h"

namespace Engine {

using namespace Base;

// One finger's place on the touch screen. A finger keeps its slot from press to release, and slots live as long as
// the process, so a pointer to one may be stored and compared.
struct TouchSlot {
    int index = 0;
    ButtonState press;
    Vector2 position;       // Screen pixels from the bottom left. Stays where the finger was lifted.
    bool cancelled = false; // The touch was taken away (focus was lost) and must not count as a tap.
};

} // namespace Engine

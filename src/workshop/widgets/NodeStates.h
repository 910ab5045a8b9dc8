#pragma once

#include "shell/Prelude.h"

namespace Velmora {

// How an organ on the map is picked out.
enum class NodeSelState : int32_t {
    Default,
    Selected,
    ReplaceSelected,  // the second pick of a gamepad edit
    PositionSelected, // under a dragged organ
};

// How an organ fits the place in question.
enum class CompatibleState : int32_t {
    Default,
    Fully,
    Front, // it fits the parent, but the children would go to the inventories
    None,
};

// What a drop at the pointer would do.
enum class DraggingReplaceState : int32_t { Default, Forbid, Permit };

} // namespace Velmora

#pragma once

#include "engine/assets/Value.h"

namespace Engine {

// Numbers the layers and pairs them, from a record with `numbered` (the names from layer 0 on) and `meet` (for a layer,
// those that it meets; a pair is written once). It must come before any other use of a layer's name.
void ApplyLayerMatrix(const Value& record);

} // namespace Engine

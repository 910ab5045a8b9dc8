#pragma once

#include "skills/potions/Potion.h"

namespace Velmora {

using PotionConstructor = Ref<Potion> (*)(int32_t id);

// None when the script names no kind.
PotionConstructor FindPotionKind(std::string_view script);

} // namespace Velmora

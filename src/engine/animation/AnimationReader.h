#pragma once

#include "engine/assets/Asset.h"
#include "engine/assets/Value.h"

namespace Engine {

// Reads a document of content/animations: a controller if it has `states`, an override controller if it has a `base`,
// and otherwise a clip of the given name, which is there for others to extend.
Ref<Asset> ReadAnimation(const Value& document, const std::string& name);

} // namespace Engine

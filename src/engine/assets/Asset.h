#pragma once

#include "base/Object.h"

#include <string>

namespace Engine {

using namespace Base;

// Anything that the asset store loads. It stays in memory for as long as somebody holds a Ref to it.
class Asset : public Object {
public:
    // Its source's path below content/, without the extension: "art/ui/heart". Empty for one made by code.
    std::string sourceName;
};

} // namespace Engine

#pragma once

#include <string>
#include <string_view>

// The names of the layers that scene objects are on. A name gets its number when it is first used; 0 is "Default".
namespace Engine::Layers {

inline constexpr int MaxCount = 32;

int Index(std::string_view name);
const std::string& Name(int index);

} // namespace Engine::Layers

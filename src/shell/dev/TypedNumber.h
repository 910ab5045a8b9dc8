#pragma once

#include "engine/ui/TextField.h"

#include <charconv>
#include <optional>

namespace Velmora {

// The whole number typed into a field, if that is all there is in it.
inline std::optional<int32_t> TypedNumber(const Engine::TextField& field)
{
    const std::string& text = field.Content();
    const char* last = text.data() + text.size();
    int32_t number = 0;
    const auto [end, error] = std::from_chars(text.data(), last, number);
    return error == std::errc() && end == last ? std::optional(number) : std::nullopt;
}

} // namespace Velmora

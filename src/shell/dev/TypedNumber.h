#pragma once

#include "engine/ui/TextField.h"
#include "framework/util/Texts.h"

#include <optional>

namespace Velmora {

// The whole number typed into a field, if that is all there is in it. A plus sign is not taken.
inline std::optional<int32_t> TypedNumber(const Engine::TextField& field)
{
    const std::string& text = field.Content();
    return text.starts_with('+') ? std::nullopt : Dravik::FC::TryParseInt(text);
}

} // namespace Velmora

#pragma once

#include "base/Files.h"

#include <cstdint>
#include <span>

namespace Dravik {

using Base::Bytes;
using ByteView = std::span<const std::uint8_t>;

} // namespace Dravik

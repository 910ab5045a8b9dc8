#pragma once

#include "base/Files.h"

#include <cstdint>
#include <span>

namespace Dravik {

// The byte types of records: a buffer that a record owns, and a view of bytes that it only reads.
using Base::Bytes;
using ByteView = std::span<const std::uint8_t>;

} // namespace Dravik

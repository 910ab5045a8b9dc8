/*
 * Converts values to and from bytes in a chosen order, whatever the machine's own. Encode takes
 * the value's bytes and then reorders them; Decode reorders first and then rebuilds the value.
 */
#pragma once

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>

namespace Dravik {

template <class T>
using BytesOf = std::array<std::uint8_t, sizeof(T)>;

// Turns the machine's byte order into the stored one, and back.
template <std::size_t Size>
std::array<std::uint8_t, Size> Reordered(std::array<std::uint8_t, Size> bytes, bool bigEndian)
{
    // Reversing twice restores the input, so one function serves both directions.
    if (bigEndian != (std::endian::native == std::endian::big))
        std::reverse(bytes.begin(), bytes.end());
    return bytes;
}

template <class T>
BytesOf<T> Encode(T value, bool bigEndian)
{
    return Reordered(std::bit_cast<BytesOf<T>>(value), bigEndian);
}

template <class T>
T Decode(BytesOf<T> bytes, bool bigEndian)
{
    return std::bit_cast<T>(Reordered(bytes, bigEndian));
}

} // namespace Dravik

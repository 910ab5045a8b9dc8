#pragma once

#include "framework/records/Bytes.h"

#include <utility>

namespace Dravik::Net {

// XORs one direction of a connection with a repeating key, carrying on from frame to frame. It hides the bytes from
// a glance and is no encryption. Without a key, bytes pass unchanged.
class Scrambler {
public:
    Scrambler() = default;
    explicit Scrambler(Bytes key) : m_key(std::move(key)) {}

    const Bytes& Key() const { return m_key; }

    std::uint8_t Apply(std::uint8_t byte)
    {
        if (m_key.empty())
            return byte;
        return byte ^ m_key[std::exchange(m_offset, (m_offset + 1) % m_key.size())];
    }

private:
    Bytes m_key;
    std::size_t m_offset = 0;
};

} // namespace Dravik::Net

#pragma once

#include "base/Error.h"

#include <cstdint>
#include <span>
#include <string_view>

// What the fuzz targets share. A reader may refuse its input with a Base::Error. Any other exception, a logged error
// and a sanitizer's report are findings.
namespace Fuzz {

using Input = std::span<const uint8_t>;

// Each target defines this. One call counts as a frame.
void Try(Input input);

inline std::string_view AsText(Input input)
{
    return {reinterpret_cast<const char*>(input.data()), input.size()};
}

template <class Read>
bool Accepts(Read&& read)
{
    try {
        read();
        return true;
    } catch (const Base::Error&) {
        return false;
    }
}

} // namespace Fuzz

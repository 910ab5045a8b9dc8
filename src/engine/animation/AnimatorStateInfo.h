#pragma once

#include <cstdint>
#include <string_view>

namespace Engine {

// Where one layer of an animator stands. The name lives in the controller: it is good until the end of the frame.
struct AnimatorStateInfo {
    std::string_view name;    // empty without a controller
    float length = 0;         // seconds of the state's clip
    float normalizedTime = 0; // 1 is one run of the clip; a looping clip counts on
    bool loop = false;

    bool IsName(std::string_view other) const { return name == other; }

    // FNV-1a of the name, for reports.
    int32_t ShortNameHash() const
    {
        uint32_t hash = 2166136261U;
        for (const char c : name) {
            hash = (hash ^ static_cast<uint8_t>(c)) * 16777619U;
        }
        return static_cast<int32_t>(hash);
    }
};

} // namespace Engine

#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <variant>

namespace Online {

// Why a platform call failed. The description is for the log, not for the player.
struct PlatformError {
    static constexpr int32_t BackendFailure = 1;
    static constexpr int32_t TimedOut = 124;
    static constexpr int32_t NotLoggedIn = 206;
    static constexpr int32_t LoginCancelled = 80002;

    int32_t code = BackendFailure;
    std::string description;
};

// The answer to a platform call. The value means nothing when there is an error.
template <typename T = std::monostate>
struct Result {
    T value{};
    std::optional<PlatformError> error;
};

// Receives the answer to a call: on the main thread, in a later frame, exactly once.
template <typename T = std::monostate>
using Reply = std::function<void(const Result<T>&)>;

} // namespace Online

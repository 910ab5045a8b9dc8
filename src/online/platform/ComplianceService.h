#pragma once

#include "online/platform/Result.h"

namespace Online {

// The age and play-time rules, which must admit an account before it plays.
class ComplianceService {
public:
    static constexpr int32_t Admitted = 500;
    static constexpr int32_t SwitchAccount = 1001;
    static constexpr int32_t Refused = 1050;

    struct Config {
        std::string gameId;
        bool showSwitchAccount = false;
    };
    // Receives a verdict. Every code but Admitted keeps the player out.
    using Callback = std::function<void(int32_t code, const std::string& message)>;

    virtual ~ComplianceService() = default;

    virtual void Init(const Config& config, Callback callback) = 0;
    // Starts the check; the verdict goes to the callback given to Init.
    virtual void Startup(const std::string& userId) = 0;
    // The user has logged out: a verdict still under way is void.
    virtual void Exit() = 0;
    // Play time is counted between these two.
    virtual void EnterGame() = 0;
    virtual void LeaveGame() = 0;
};

} // namespace Online

#pragma once

#include "online/platform/AccountService.h"
#include "online/platform/AchievementService.h"
#include "online/platform/CloudSaveService.h"
#include "online/platform/ComplianceService.h"
#include "online/platform/LeaderboardService.h"

namespace Online {

// How the game identifies itself to its publisher.
struct PlatformConfig {
    std::string clientId;
    std::string clientToken;
    std::string backendAddress;
    std::string region;
};

// All that the game needs of a publisher's platform. The game ships with LocalPlatform; a publisher's kit takes its
// place by implementing these interfaces. Main thread only. No call blocks or throws, and none goes unanswered: one
// that outlasts the platform's time limit fails.
class Platform {
public:
    virtual ~Platform() = default;

    // Comes before any other call.
    virtual void Init(const PlatformConfig& config) = 0;

    virtual AccountService& Accounts() = 0;
    virtual ComplianceService& Compliance() = 0;
    virtual AchievementService& Achievements() = 0;
    virtual CloudSaveService& CloudSaves() = 0;
    virtual LeaderboardService& Leaderboards() = 0;
};

} // namespace Online

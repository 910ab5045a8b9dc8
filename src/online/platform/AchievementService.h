#pragma once

#include "online/platform/Result.h"

namespace Online {

// An achievement as the platform names it.
struct AchievementRecord {
    std::string displayId;
};

// Hears how calls to the achievement service ended. The pointers are good for the call only.
class AchievementListener {
public:
    virtual ~AchievementListener() = default;

    virtual void OnAchievementSDKInitSuccess() = 0;
    virtual void OnAchievementSDKInitFail(const PlatformError* error) = 0;
    virtual void OnAchievementStatusUpdate(const AchievementRecord* record, const PlatformError* error) = 0;
};

// The platform's own list of what a user has achieved.
class AchievementService {
public:
    virtual ~AchievementService() = default;

    // The listener must outlive the service or be replaced.
    virtual void RegisterCallback(AchievementListener& listener) = 0;
    // Readies the service for the current user; call it after each login.
    virtual void InitData() = 0;
    virtual void Reach(const std::string& displayId) = 0;
};

} // namespace Online

#pragma once

#include "framework/core/SingletonObj.h"
#include "online/platform/AchievementService.h"
#include "shell/Prelude.h"

namespace Velmora {

// Turns what the platform's achievement service says into two plain callbacks, either of which may be empty.
class PublisherAchievementCallBack final : public Online::AchievementListener {
public:
    using Callback = std::function<void(bool ok, const std::string& info)>;

    Callback InitCallBack;
    Callback UpdateCallBack;

    void OnAchievementSDKInitSuccess() override;
    void OnAchievementSDKInitFail(const Online::PlatformError* error) override;
    void OnAchievementStatusUpdate(const Online::AchievementRecord* record,
                                   const Online::PlatformError* error) override;
};

// Reports achievements to the platform.
class PublisherAchievementMgr final : public SingletonObj<PublisherAchievementMgr> {
public:
    using Callback = PublisherAchievementCallBack::Callback;

    // `ac` hears when the service fails to start.
    void Init(Callback ac);
    // Readies the service for the user who has just been admitted.
    void InitData();
    // Marks an achievement as reached. There is one slot for `ac`: the latest call's gets the next answer.
    void Component(const std::string& id, Callback ac);

private:
    PublisherAchievementCallBack achievementCallBack;
};

} // namespace Velmora

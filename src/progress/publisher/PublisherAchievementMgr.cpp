/*
 * Forwards achievement calls to the platform and routes its answers, through one registered
 * listener, into two callback slots. Init must come first, since it registers that listener;
 * Component then fills the update slot before it asks for the achievement.
 */
#include "progress/publisher/PublisherAchievementMgr.h"

#include "progress/publisher/PublisherModleMgr.h"

namespace Velmora {

namespace {

// Takes a copy, because a callback may put another into its own slot.
void Tell(PublisherAchievementCallBack::Callback callback, bool ok, const std::string& info)
{
    if (callback)
        callback(ok, info);
}

} // namespace

void PublisherAchievementCallBack::OnAchievementSDKInitSuccess()
{
    Log::Info("初始化成功  ");
}

void PublisherAchievementCallBack::OnAchievementSDKInitFail(const Online::PlatformError* error)
{
    if (error)
        Log::Warning("初始化失败  {0}   code ={1}  ", error->description, error->code);
    Tell(InitCallBack, !error, error ? error->description : "ok");
}

// With neither an error nor a record nothing is told, and the callback goes on waiting.
void PublisherAchievementCallBack::OnAchievementStatusUpdate(const Online::AchievementRecord* record,
                                                             const Online::PlatformError* error)
{
    if (error) {
        Log::Warning("成就更新失败 {0}   {1} ", error->description, error->code);
        Tell(UpdateCallBack, false, error->description);
    } else if (record) {
        Log::Info("更新成功  ");
        Tell(UpdateCallBack, true, "ok");
    }
}

void PublisherAchievementMgr::Init(Callback ac)
{
    achievementCallBack.InitCallBack = std::move(ac);
    // An update callback left from an earlier Init must not hear the new registration's answers.
    achievementCallBack.UpdateCallBack = nullptr;
    PublisherModleMgr::Platform().Achievements().RegisterCallback(achievementCallBack);
}

void PublisherAchievementMgr::InitData()
{
    PublisherModleMgr::Platform().Achievements().InitData();
}

void PublisherAchievementMgr::Component(const std::string& id, Callback ac)
{
    // The slot is filled before Reach, so that even an immediate answer finds the new callback.
    achievementCallBack.UpdateCallBack = std::move(ac);
    PublisherModleMgr::Platform().Achievements().Reach(id);
}

} // namespace Velmora

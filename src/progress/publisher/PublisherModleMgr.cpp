#include "progress/publisher/PublisherModleMgr.h"

#include "app/Settings.h"
#include "data/ClientCfg.h"
#include "online/local/LocalPlatform.h"
#include "progress/publisher/PublisherAchievementMgr.h"
#include "progress/publisher/PublisherScreens.h"

namespace Velmora {

const std::string& PublisherModleMgr::clientID()
{
    return Settings::I().clientId;
}

const std::string& PublisherModleMgr::clientToken()
{
    return Settings::I().clientToken;
}

Online::Platform& PublisherModleMgr::Platform()
{
    const Settings& settings = Settings::I();
    static auto* platform = new Online::LocalPlatform({
        .dataFolder = ClientCfg::PERSISTENT_PATH(),
        .accountName = settings.accountName,
        .refusedAccounts = settings.refusedAccounts,
        .timeLimit = settings.timeLimit,
    });
    return *platform;
}

void PublisherModleMgr::Init()
{
    Component::Init();
    InitLogin();
    InitAchievent();
}

void PublisherModleMgr::InitLogin()
{
    Platform().Init({clientID(), clientToken(), Settings::I().backendAddress, Settings::I().region});
}

void PublisherModleMgr::InitAchievent()
{
    PublisherAchievementMgr::I().Init([](bool ok, const std::string&) {
        if (!ok)
            PublisherScreens::ShowTip("平台成就系统初始化失败，请稍后重试");
    });
}

} // namespace Velmora

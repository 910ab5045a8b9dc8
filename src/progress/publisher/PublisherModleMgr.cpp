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

namespace {

std::unique_ptr<Online::LocalPlatform>& OpenPlatform()
{
    static auto* platform = new std::unique_ptr<Online::LocalPlatform>;
    return *platform;
}

} // namespace

Online::Platform& PublisherModleMgr::Platform()
{
    std::unique_ptr<Online::LocalPlatform>& platform = OpenPlatform();
    if (!platform) {
        const Settings& settings = Settings::I();
        platform = std::make_unique<Online::LocalPlatform>(Online::LocalPlatform::Options{
            .dataFolder = ClientCfg::PERSISTENT_PATH(),
            .accountName = settings.accountName,
            .refusedAccounts = settings.refusedAccounts,
            .timeLimit = settings.timeLimit,
        });
    }
    return *platform;
}

void PublisherModleMgr::ClosePlatform()
{
    OpenPlatform().reset();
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

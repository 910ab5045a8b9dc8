#include "progress/publisher/PublisherScreens.h"

#include "battlefield/MapScene.h"
#include "battlefield/MapSceneManager.h"
#include "progress/Player.h"
#include "screens/start/UILogInGame.h"
#include "shell/EventHub.h"
#include "ui/UIExt.h"
#include "ui/UIManager.h"

namespace Velmora {

void PublisherScreens::ShowTip(const std::string& text)
{
    UIExt::ShowGeneralTip(text);
}

void PublisherScreens::ReturnToLogin()
{
    if (const MapScene* scene = MapSceneManager::CurMapScene; scene && !scene->BattleEnd)
        EventHub::I().NotifyManuallyStopBattle();
    EventHub::I().NotifyManuallyStopGame();
    Player::SetPlayer(nullptr);

    UIManager::I().HideAllUIContent();
    UIManager::I().ShowUIContent<UILogInGame>("UILoginGame", UILayerType::General)->LogIn(false);
}

} // namespace Velmora

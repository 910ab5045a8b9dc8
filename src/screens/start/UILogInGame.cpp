/*
 * Takes the player from login to the title screen. LogIn sets the success callback and may start
 * the login itself; success leads to OnAdmitted, which asks for the cloud data and ends in either
 * OnRecordsArrived or OnCloudUnreachable. Both clear the logging-in mark that OnAdmitted sets, but
 * only the first hides this screen.
 */
#include "screens/start/UILogInGame.h"

#include "app/Settings.h"
#include "data/text/Localize.h"
#include "engine/ui/Button.h"
#include "progress/publisher/PublisherAchievementMgr.h"
#include "progress/publisher/PublisherCloudManager.h"
#include "progress/publisher/PublisherLogInCheck.h"
#include "progress/publisher/UIPrivacy.h"
#include "screens/common/OpenLink.h"
#include "screens/common/OpenScreen.h"
#include "screens/start/UIStartGame.h"
#include "ui/UIExt.h"

namespace Velmora {

void UILogInGame::Bind(Fields& fields)
{
    UIMain::Bind(fields);
    fields.Required("UIPrivacy", UIPrivacy);
    fields.Required("BtnShowInfo", BtnShowInfo);
}

void UILogInGame::OnCreate()
{
    UIMain::OnCreate();
    PublisherLogInCheck = &Require(Owner().Get<Velmora::PublisherLogInCheck>());
    BtnShowInfo->OnClick() += Handler(this, &UILogInGame::OnClickShowInfo);
}

void UILogInGame::LogIn(bool logIn)
{
    PublisherLogInCheck->LogInGame = this;
    UIPrivacy->Owner().SetActive(false);
    // Set before AutoLogIn, so that the handler is in place however soon the login succeeds.
    PublisherLogInCheck->onsuccess = [this] { OnAdmitted(); };
    if (logIn)
        PublisherLogInCheck->AutoLogIn();
}

void UILogInGame::OnClickShowInfo()
{
    OpenLink(Settings::I().privacyPolicyLink);
}

void UILogInGame::OnAdmitted()
{
    PublisherLogInCheck->SetLogining(true);
    PublisherAchievementMgr::I().InitData();
    const Ref<UILogInGame> self = this;
    PublisherCloudManager::I().LoadCloudData([self](PublisherCloudData* bundle) { self->OnRecordsArrived(bundle); },
                                             [self] { self->OnCloudUnreachable(); });
}

void UILogInGame::OnRecordsArrived(PublisherCloudData* bundle)
{
    // The records go in before the title opens, because its ShowUI reads the save data to choose
    // between start and continue.
    PublisherCloudManager::I().InstallRecords(bundle);
    OpenScreen<UIStartGame>("UIStartGame").ShowUI();
    PublisherLogInCheck->SetLogining(false);
    Owner().SetActive(false);
}

void UILogInGame::OnCloudUnreachable()
{
    UIExt::ShowGeneralTip(Localize("连接失败提示"));
    PublisherLogInCheck->SetLogining(false);
}

} // namespace Velmora

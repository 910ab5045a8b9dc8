#pragma once

#include "ui/UIMain.h"

namespace Engine {
class Button;
}

namespace Velmora {

class PublisherCloudData;
class PublisherLogInCheck;
class UIPrivacy;

// Logs the player in, installs the account's records and opens the title. It comes back after each log-out. Its
// template is "UILoginGame", with a small i.
class UILogInGame final : public UIMain {
public:
    // Starts the login by itself when `logIn` is set; otherwise it waits for the login button.
    void LogIn(bool logIn);
    void OnClickShowInfo();

    void Bind(Fields& fields) override;
    void OnCreate() override;

private:
    void OnAdmitted();
    void OnRecordsArrived(PublisherCloudData* bundle);
    void OnCloudUnreachable();

    // From the template.
    Ref<Velmora::UIPrivacy> UIPrivacy;
    Ref<Button> BtnShowInfo;

    Ref<Velmora::PublisherLogInCheck> PublisherLogInCheck;
};

} // namespace Velmora

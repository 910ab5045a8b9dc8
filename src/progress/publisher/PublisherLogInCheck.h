#pragma once

#include "online/platform/AccountService.h"
#include "shell/Prelude.h"

namespace Engine {
class Button;
}

namespace Velmora {

class UILogInGame;

// Sits on the login screen. It logs the player in to the platform, has the play-time rules admit the account, shows a
// spinner meanwhile, and logs the player out again.
class PublisherLogInCheck final : public Behaviour {
public:
    // Names the user's files. Empty when nobody is logged in.
    static inline std::string CurPublisherID;

    // Throws until the login screen has been created.
    static PublisherLogInCheck& Ins();

    Ref<Button> LoginBtn;
    Ref<SceneObject> LoadingImg;
    float speed = 0.1f; // degrees that the spinner turns each frame
    Weak<UILogInGame> LogInGame;
    std::function<void()> onsuccess;   // runs once for each admission
    std::function<void()> LogoutAcion; // runs after each log-out

    // While set, the spinner takes the place of the button, and further logins and log-outs are ignored.
    bool Logining() const { return logining; }
    void SetLogining(bool value);

    void Login();
    void AutoLogIn() { Login(); }
    void OnLoginClick() { Login(); }
    // Saves, logs out, stops the run and goes back to the login screen.
    void LogOut();

    void Bind(Fields& fields) override;

protected:
    void OnCreate() override;
    void OnFrame() override;
    void OnQuit() override;

private:
    void InitSdk();
    void CheckLoginStateAsync();
    void OnCurrentUser(const Online::Result<std::optional<Online::User>>& result);
    void OnLoggedIn(const Online::Result<Online::User>& result);
    void OnComplianceResult(int32_t code, const std::string& message);
    void LogOutAfterUpload(const std::shared_ptr<bool>& answered, double deadline);
    void OnLoggedOut(const Online::Result<>& result);

    bool PublisherOK = false; // the current user has been admitted
    bool HasInit = false;
    bool LogInMainThread = false; // the next frame starts a login
    bool logining = false;
    bool m_awaitingAdmission = false;
};

} // namespace Velmora

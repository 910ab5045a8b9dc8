/*
 * Takes a user from the login screen through the platform's account and compliance checks, and
 * back out again. Login only sets flags; OnFrame starts the chain, which goes from GetCurrentUser,
 * through LogIn if nobody is logged in, to OnLoggedIn and the compliance check. Once
 * OnComplianceResult admits the user, OnFrame runs onsuccess. A log-out saves, waits a limited
 * time for the upload, uninstalls the records and then leaves the account. `logining` spans either
 * process and turns away a second one.
 */
#include "progress/publisher/PublisherLogInCheck.h"

#include "base/Clock.h"
#include "base/Completions.h"
#include "engine/ui/Button.h"
#include "progress/publisher/PublisherCloudManager.h"
#include "progress/publisher/PublisherModleMgr.h"
#include "progress/publisher/PublisherScreens.h"
#include "progress/saves/SaveFiles.h"

namespace Velmora {

namespace {

using Online::ComplianceService;

// How long a log-out waits for its upload. The local bundle is written before the wait begins.
constexpr double UploadWaitSeconds = 3;

Weak<PublisherLogInCheck> instance;

Online::Platform& Platform()
{
    return PublisherModleMgr::Platform();
}

// The id becomes part of file names, so it must neither lead out of the data folder nor make a name too long.
bool IsSafeUserId(const std::string& id)
{
    constexpr const char* Allowed = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_";
    return !id.empty() && id.size() <= SaveFiles::MaxPlayerIDBytes && id.find_first_not_of(Allowed) == id.npos;
}

void LogFailure(const Online::PlatformError& error)
{
    Log::Warning("encounter exception:{0} message:{1}", error.code, error.description);
    if (error.code == Online::PlatformError::LoginCancelled)
        Log::Info("登录取消");
}

// A callback for the platform that runs a method, unless the object has gone by then.
template <class... Args>
auto ReplyTo(PublisherLogInCheck* target, void (PublisherLogInCheck::*method)(Args...))
{
    return [self = Weak<PublisherLogInCheck>(target), method](Args... args) {
        if (self)
            (self.Get()->*method)(args...);
    };
}

} // namespace

PublisherLogInCheck& PublisherLogInCheck::Ins()
{
    return Require(instance);
}

void PublisherLogInCheck::Bind(Fields& fields)
{
    Behaviour::Bind(fields);
    fields.Required("LoginBtn", LoginBtn);
    fields.Required("LoadingImg", LoadingImg);
    fields.Optional("speed", speed);
}

void PublisherLogInCheck::OnCreate()
{
    instance = this;
    InitSdk();
    LoginBtn->OnClick() += Handler(this, &PublisherLogInCheck::OnLoginClick);
    SetLogining(false);
}

void PublisherLogInCheck::OnFrame()
{
    // `speed` is in degrees per frame: at 10, a rotation of 355 becomes 5.
    LoadingImg->SetRotation(std::fmod(LoadingImg->Rotation() + speed, 360.0f));

    if (std::exchange(LogInMainThread, false)) {
        Log::Info("开始登录--------------------{0}-", Serial());
        CheckLoginStateAsync();
    }
    // The order of the test matters: the wait is used up only after admission, and then just once
    // per Login. onsuccess is copied, so it may be replaced while it runs.
    if (PublisherOK && std::exchange(m_awaitingAdmission, false))
        if (const std::function<void()> proceed = onsuccess)
            proceed();
}

void PublisherLogInCheck::OnQuit()
{
    Platform().Compliance().LeaveGame();
}

void PublisherLogInCheck::SetLogining(bool value)
{
    logining = value;
    LoginBtn->Owner().SetActive(!value);
    LoadingImg->SetActive(value);
}

void PublisherLogInCheck::InitSdk()
{
    if (std::exchange(HasInit, true))
        return;
    LogoutAcion = PublisherScreens::ReturnToLogin;
    Platform().Compliance().Init({.gameId = PublisherModleMgr::clientID(), .showSwitchAccount = true},
                                 ReplyTo(this, &PublisherLogInCheck::OnComplianceResult));
}

void PublisherLogInCheck::Login()
{
    // Left true from an earlier login, this would make OnFrame call onsuccess before the new user
    // is checked.
    PublisherOK = false;
    m_awaitingAdmission = true;
    LogInMainThread = true;
}

void PublisherLogInCheck::CheckLoginStateAsync()
{
    if (logining)
        return;
    SetLogining(true);
    Platform().Accounts().GetCurrentUser(ReplyTo(this, &PublisherLogInCheck::OnCurrentUser));
}

void PublisherLogInCheck::OnCurrentUser(const Online::Result<std::optional<Online::User>>& result)
{
    Log::Info("调用开始登录方法  {0}  {1}", Serial(), !result.value);
    // An error takes the same path as a known user. The empty User put in for it is never used,
    // since OnLoggedIn tests the error first.
    if (result.error || result.value)
        OnLoggedIn({result.value.value_or(Online::User()), result.error});
    else
        Platform().Accounts().LogIn(ReplyTo(this, &PublisherLogInCheck::OnLoggedIn));
}

void PublisherLogInCheck::OnLoggedIn(const Online::Result<Online::User>& result)
{
    if (result.error) {
        LogFailure(*result.error);
        SetLogining(false);
    } else if (!IsSafeUserId(result.value.objectId)) {
        Log::Error("the platform's user id cannot name a file");
        SetLogining(false);
    } else {
        CurPublisherID = result.value.objectId;
        Log::Info("-----------开始防沉迷检测-------------{}--", CurPublisherID);
        // `logining` stays set on this path; OnComplianceResult clears it when the check answers.
        Platform().Compliance().Startup(CurPublisherID);
    }
}

void PublisherLogInCheck::OnComplianceResult(int32_t code, const std::string& message)
{
    Log::Info("code: {0} error Message: {1}", code, message);
    // Must come before LogOut below, which returns at once while `logining` is set.
    SetLogining(false);
    if (code == ComplianceService::Admitted) {
        Platform().Compliance().EnterGame();
        PublisherOK = true;
        return;
    }
    if (code == ComplianceService::SwitchAccount)
        LogOut();
    Log::Info("当前不能进入游戏 code = {0}", code);
}

void PublisherLogInCheck::LogOut()
{
    if (logining)
        return;
    SetLogining(true);

    // Shared, because the upload may answer after the wait has been given up. If Save is refused
    // it answers at once, and the log-out goes on without waiting.
    const auto answered = std::make_shared<bool>();
    PublisherCloudManager::I().Save([answered](bool) { *answered = true; });
    LogOutAfterUpload(answered, Clock::Seconds() + UploadWaitSeconds);
}

// Polls through the completion queue, because the login screen is inactive during play and cannot run a routine.
void PublisherLogInCheck::LogOutAfterUpload(const std::shared_ptr<bool>& answered, double deadline)
{
    if (!*answered && Clock::Seconds() < deadline) {
        PostCompletion(this, [this, answered, deadline] { LogOutAfterUpload(answered, deadline); });
        return;
    }
    // Saves are refused from here on, so none can be made while the platform's log-out is still
    // unanswered.
    PublisherCloudManager::I().UninstallRecords();
    Platform().Accounts().LogOut(ReplyTo(this, &PublisherLogInCheck::OnLoggedOut));
}

void PublisherLogInCheck::OnLoggedOut(const Online::Result<>& result)
{
    // A failed log-out is only logged; the session is closed on this side all the same.
    if (result.error)
        LogFailure(*result.error);
    Platform().Compliance().Exit();
    SetLogining(false);
    CurPublisherID.clear();
    // Comes last, once `logining` and the id are reset, so that a login started from here is not
    // turned away and its id is not wiped.
    LogoutAcion();
}

} // namespace Velmora

/*
 * Presses the button of a small login screen against the local platform, whose calls can be made
 * to fail or hang, and counts how often a player is admitted or logged out. After each attempt the
 * tests compare those counts, the current publisher id and whether the button is back. Some tests
 * also open the platform's database themselves, to plant accounts or to spoil the insertion of new
 * ones.
 */
#include "ProgressTest.h"
#include "base/Files.h"
#include "engine/app/Application.h"
#include "engine/ui/Button.h"
#include "progress/publisher/PublisherCloudManager.h"
#include "progress/publisher/PublisherLogInCheck.h"
#include "progress/saves/GameSaveData.h"
#include "progress/saves/SaveFiles.h"
#include "support/ExpectedErrors.h"

namespace Velmora {
namespace {

using Online::Call;
using Online::Fault;

class LoginTest : public ProgressTest {
protected:
    LoginTest()
    {
        Backend().SetAccountName(AccountName(""));
        const Ref<SceneObject> screen = SceneObject::Create("Login");
        // The screen stays inactive until its button and image are set, so nothing that runs on
        // activation finds them null.
        screen->SetActive(false);
        login = screen->Add<PublisherLogInCheck>();
        login->LoginBtn = SceneObject::Create("LoginBtn", screen)->Add<Button>();
        login->LoadingImg = SceneObject::Create("LoadingImg", screen);
        screen->SetActive(true);
        login->onsuccess = [this] { ++admissions; };
        login->LogoutAcion = [this] { ++logOuts; };
    }

    void Press()
    {
        login->OnLoginClick();
        // Eleven seconds outlast a hung call, so the login has settled one way or the other when
        // this returns.
        Pass(11);
    }
    bool IsIdle() const { return login->LoginBtn->Owner().IsActive() && !login->LoadingImg->IsActive(); }

    Ref<PublisherLogInCheck> login;
    int admissions = 0;
    int logOuts = 0;
};

TEST_F(LoginTest, FailuresBringTheButtonBackAndOneAdmissionCountsOnce)
{
    for (const Call call : {Call::GetCurrentUser, Call::LogIn, Call::CheckCompliance}) {
        for (const Fault& fault : {Fault::Fail(), Fault::Hang()}) {
            Backend().SetFault(call, fault);
            Press();
            EXPECT_TRUE(IsIdle());
        }
        // Cleared before the next call's turn, so that each call is tried with the others working.
        Backend().SetFault(call, {});
    }
    EXPECT_EQ(admissions, 0);

    Backend().SetFault(Call::LogIn, Fault::Fail()); // the user is remembered by now
    login->AutoLogIn();
    Pass(0.1);
    EXPECT_FALSE(IsIdle());
    // LogIn still fails here, so the one admission comes from the remembered user, and this press
    // on top of the automatic login must not add a second.
    Press();
    EXPECT_EQ(admissions, 1);
}

TEST_F(LoginTest, AnIdThatCannotNameAFileIsRefused)
{
    // Called for its effect: the users table has to exist before the second connection inserts
    // into it.
    Backend().Backend();
    Online::Database users(Application::I().DataFolder() + "/backend.sqlite", "");
    const std::string longest(SaveFiles::MaxPlayerIDBytes, 'a');
    const std::pair<std::string, bool> cases[] = {
        {"../evil", false}, {longest + "b", false}, {std::string(300, 'c'), false}, {longest, true}};
    // The accepted id comes last, so the count of admissions stays at 0 until then.
    for (int i = 0; i < static_cast<int>(std::size(cases)); ++i) {
        const auto& [id, accepted] = cases[i];
        const std::string name = AccountName(std::to_string(i));
        Backend().SetAccountName(name);
        // The account gets its chosen id before its first login, which then finds this row instead
        // of making a user.
        users.Execute("INSERT INTO users VALUES (?, ?)", id, name);
        {
            // Lives until the end of the block, so an error is expected during a refused login but
            // not during the accepted one.
            std::optional<Testing::ExpectedErrors> refusal;
            if (!accepted)
                refusal.emplace("user id");
            Press();
        }
        EXPECT_EQ(admissions, accepted ? 1 : 0) << id;
        EXPECT_EQ(PublisherLogInCheck::CurPublisherID, accepted ? id : "") << id;
        EXPECT_TRUE(IsIdle());
        Backend().Accounts().LogOut(nullptr);
        Pass(0.1);
    }

    // The longest name that the saves make of the longest id still fits.
    const std::string bundle = PublisherCloudManager::path();
    // Logging out of the platform leaves CurPublisherID alone, so the path is still that of the
    // accepted id.
    EXPECT_EQ(bundle, Application::I().DataFolder() + "/" + longest + "_clouddata");
    WriteFileAtomic(bundle + ".damaged2147483647", "kept");
    EXPECT_EQ(ReadTextFile(bundle + ".damaged2147483647"), "kept");
}

TEST_F(LoginTest, ABackendThatDropsNewAccountsFailsTheLoginAtOnce)
{
    Backend().Backend();
    Online::Database shared(Application::I().DataFolder() + "/backend.sqlite", "");
    // RAISE(IGNORE) skips the row without an error: the insert seems to work, but no user is there
    // afterwards.
    shared.Execute("CREATE TRIGGER drop_users BEFORE INSERT ON users BEGIN SELECT RAISE(IGNORE); END");
    Press();
    EXPECT_EQ(admissions, 0);
    EXPECT_EQ(PublisherLogInCheck::CurPublisherID, "");
    EXPECT_TRUE(IsIdle());

    shared.Execute("DROP TRIGGER drop_users");
    Press();
    EXPECT_EQ(admissions, 1);
}

TEST_F(LoginTest, SwitchingAccountsLogsOutAndWaits)
{
    Backend().SetFault(Call::CheckCompliance, Fault::Fail(Online::ComplianceService::SwitchAccount));
    Press();
    EXPECT_EQ(std::pair(admissions, logOuts), std::pair(0, 1));
    EXPECT_EQ(PublisherLogInCheck::CurPublisherID, "");
    EXPECT_TRUE(IsIdle());
}

TEST_F(LoginTest, TheLogOutSavesFirstAndDoesNotWaitForAHungUpload)
{
    Press();
    PublisherCloudManager::I().InstallRecords(nullptr);
    GameSaveData::SetData(Make<GameSaveData>());
    const std::string bundle = PublisherCloudManager::path();
    // The log-out has to finish even though its screen is no longer active.
    login->Owner().SetActive(false);

    Backend().SetFault(Call::UploadSave, Fault::Hang());
    login->LogOut();
    // A second request while the first is under way must not end in a second LogoutAcion.
    login->LogOut();
    Pass(4);
    EXPECT_EQ(logOuts, 1);
    EXPECT_TRUE(FileExists(bundle));
    EXPECT_FALSE(GameSaveData::GetData());
}

} // namespace
} // namespace Velmora

#include "online/local/LocalPlatform.h"

#include "base/Error.h"
#include "base/Files.h"
#include "base/Lists.h"
#include "base/ScopeExit.h"
#include "online/net/Download.h"

#include <pwd.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>

namespace Online {

using namespace Base;

namespace {

std::string SystemUserName()
{
    const passwd* account = getpwuid(geteuid());
    return account && *account->pw_name ? account->pw_name : "Player";
}

std::vector<Ranking> Select(std::vector<Ranking> board, const RankingQuery& query, const std::string& selfId)
{
    const auto isSelf = [&](const Ranking& entry) { return entry.User.objectId == selfId; };
    int32_t skip = query.skip;
    if (query.scope == RankingQuery::Scope::Friends) {
        // Local accounts have no friends but themselves.
        std::erase_if(board, std::not_fn(isSelf));
    } else if (query.scope == RankingQuery::Scope::AroundSelf) {
        const auto self = std::find_if(board.begin(), board.end(), isSelf);
        if (self == board.end())
            return {};
        skip = self->Rank - query.limit / 2;
    }
    skip = std::clamp(skip, 0, SizeOf(board));
    const int32_t count = std::clamp(query.limit, 0, SizeOf(board) - skip);
    return {board.begin() + skip, board.begin() + skip + count};
}

} // namespace

LocalPlatform::LocalPlatform(Options options) : m_options(std::move(options)), m_calls(m_options.timeLimit)
{
    m_options.dataFolder = std::filesystem::weakly_canonical(std::filesystem::absolute(m_options.dataFolder));
}

void LocalPlatform::Init(const PlatformConfig& config)
{
    m_backendAddress = config.backendAddress.empty() ? "backend.sqlite" : config.backendAddress;
    m_backend.reset();
}

LocalBackend& LocalPlatform::Backend()
{
    if (!m_backend) {
        if (m_backendAddress.empty() || m_backendAddress.find("://") != std::string::npos)
            Fail("the local platform needs a file as its backend, not \"{}\"", m_backendAddress);
        std::filesystem::create_directories(m_options.dataFolder);
        m_backend.emplace(std::filesystem::path(m_options.dataFolder) / m_backendAddress);
    }
    return *m_backend;
}

template <typename T, typename Work>
void LocalPlatform::SubmitAsUser(Call call, Reply<T> reply, Work work)
{
    m_calls.Submit(call, std::move(reply), [user = m_user, work] {
        if (!user)
            throw PlatformError{PlatformError::NotLoggedIn, "nobody is logged in"};
        return work(*user);
    });
}

void LocalPlatform::GetCurrentUser(Reply<std::optional<User>> reply)
{
    m_calls.Submit(Call::GetCurrentUser, std::move(reply),
                   [this] { return m_user = Backend().RememberedUser(m_options.dataFolder); });
}

void LocalPlatform::LogIn(Reply<User> reply)
{
    m_calls.Submit(Call::LogIn, std::move(reply), [this] {
        const std::string name = m_options.accountName.empty() ? SystemUserName() : m_options.accountName;
        m_user = Backend().LogIn(m_options.dataFolder, name);
        return *m_user;
    });
}

void LocalPlatform::LogOut(Reply<> reply)
{
    m_user.reset();
    m_calls.Submit(Call::LogOut, std::move(reply), [this] { Backend().LogOut(m_options.dataFolder); });
}

void LocalPlatform::Init(const Config&, Callback callback)
{
    m_onVerdict = std::move(callback);
}

void LocalPlatform::Startup(const std::string& userId)
{
    Reply<> tell = [this, check = ++m_check](const Result<>& result) {
        if (const Callback onVerdict = m_onVerdict; onVerdict && check == m_check)
            onVerdict(result.error ? result.error->code : Admitted, result.error ? result.error->description : "");
    };
    SubmitAsUser(Call::CheckCompliance, std::move(tell), [this, userId](const User& user) {
        const std::vector<std::string>& refused = m_options.refusedAccounts;
        if (user.objectId != userId || ListContains(refused, userId) || ListContains(refused, user.nickname))
            throw PlatformError{Refused, "this account may not play"};
    });
}

void LocalPlatform::InitData()
{
    Reply<> tell = [this](const Result<>& result) {
        if (m_achievementListener && result.error)
            m_achievementListener->OnAchievementSDKInitFail(&*result.error);
        else if (m_achievementListener)
            m_achievementListener->OnAchievementSDKInitSuccess();
    };
    SubmitAsUser(Call::InitAchievements, std::move(tell), [this](const User&) { Backend(); });
}

void LocalPlatform::Reach(const std::string& displayId)
{
    Reply<> tell = [this, record = AchievementRecord{displayId}](const Result<>& result) {
        if (m_achievementListener)
            m_achievementListener->OnAchievementStatusUpdate(&record, result.error ? &*result.error : nullptr);
    };
    SubmitAsUser(Call::ReachAchievement, std::move(tell),
                 [this, displayId](const User& user) { Backend().ReachAchievement(user.objectId, displayId); });
}

void LocalPlatform::Upload(const CloudSaveEntry& entry, const std::string& gameFilePath, Reply<> reply)
{
    Bytes bytes;
    std::exception_ptr unreadable;
    try {
        bytes = ReadFile(gameFilePath);
    } catch (const Error&) {
        unreadable = std::current_exception();
    }
    SubmitAsUser(Call::UploadSave, std::move(reply), [this, entry, bytes, unreadable](const User& user) {
        if (unreadable)
            std::rethrow_exception(unreadable);
        Backend().PutSave(user.objectId, entry, bytes);
    });
}

void LocalPlatform::List(Reply<std::vector<CloudSaveEntry>> reply)
{
    SubmitAsUser(Call::ListSaves, std::move(reply), [this](const User& user) {
        SweepDownloads();
        m_listed.clear();
        std::vector<CloudSaveEntry> entries;
        for (LocalBackend::StoredSave& save : Backend().Saves(user.objectId)) {
            // The file behind the URL is laid out only while it is fetched.
            save.entry.fileUrl = FileUrl(DownloadPath(save.id));
            m_listed.emplace(save.entry.fileUrl, Listed{user.objectId, save});
            entries.push_back(std::move(save.entry));
        }
        return entries;
    });
}

std::vector<uint8_t> LocalPlatform::Fetch(const CloudSaveEntry& entry, std::chrono::milliseconds timeLimit)
{
    const auto listed = m_listed.find(entry.fileUrl);
    if (listed == m_listed.end() || !m_user || m_user->objectId != listed->second.userId)
        Fail("\"{}\" is not in the current user's latest listing", entry.fileUrl);
    const LocalBackend::StoredSave& save = listed->second.save;
    const std::string path = DownloadPath(save.id);
    const ScopeExit tidy([&] {
        std::error_code ignored;
        std::filesystem::remove(path, ignored);
    });
    if (!m_downloadsFail)
        WriteFileAtomic(path, Backend().SaveBytes(listed->second.userId, save, MaxDownloadBytes));
    return Download(entry.fileUrl, timeLimit);
}

std::string LocalPlatform::DownloadPath(int64_t saveId) const
{
    return fmt::format("{}/Downloads/save-{}", m_options.dataFolder, saveId);
}

void LocalPlatform::SweepDownloads()
{
    // Earlier versions laid out every save at each listing and kept them.
    if (std::exchange(m_downloadsSwept, true))
        return;
    std::error_code failed;
    for (const auto& file : std::filesystem::directory_iterator(m_options.dataFolder + "/Downloads", failed))
        if (file.path().filename().string().starts_with("save-") && file.is_regular_file(failed))
            std::filesystem::remove(file.path(), failed);
}

void LocalPlatform::UpdateStatistic(const std::string& statistic, double value, bool overwrite, Reply<> reply)
{
    SubmitAsUser(Call::UpdateStatistic, std::move(reply), [this, statistic, value, overwrite](const User& user) {
        Backend().PutScore(user.objectId, statistic, value, overwrite);
    });
}

void LocalPlatform::GetRankings(const RankingQuery& query, Reply<std::vector<Ranking>> reply)
{
    SubmitAsUser(Call::GetRankings, std::move(reply), [this, query](const User& user) {
        return Select(Backend().Board(query.statistic), query, user.objectId);
    });
}

} // namespace Online

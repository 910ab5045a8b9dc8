/*
 * Serves accounts, compliance checks, achievements, saves and rankings from a LocalBackend. Apart
 * from Fetch, which works directly, a request becomes work that goes to m_calls with its reply;
 * the work runs under a Deadline that the database polls, and the first to need the backend opens
 * it. GetCurrentUser and LogIn set m_user, which SubmitAsUser copies at submission, so one of them
 * has to have run before a request that needs a user is made. List has to run before Fetch, which
 * finds a save by its URL in m_listed.
 */
#include "online/local/LocalPlatform.h"

#include "base/Error.h"
#include "base/Files.h"
#include "base/Lists.h"
#include "base/Log.h"
#include "base/ScopeExit.h"
#include "online/net/Download.h"

#include <pwd.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>

namespace Online {

using namespace Base;

namespace {

constexpr const char* DownloadsName = "Downloads";
constexpr std::string_view DownloadPrefix = "save-";

// The name of a save's file as Fetch lays it out.
bool IsDownloadName(std::string_view name)
{
    // The size check turns away a bare "save-", which the digit search alone would accept.
    // "save-12" passes, "save-12.bak" does not.
    return name.starts_with(DownloadPrefix) && name.size() > DownloadPrefix.size() &&
           name.find_first_not_of("0123456789", DownloadPrefix.size()) == std::string_view::npos;
}

std::string SystemUserName()
{
    // The lookup gives null for a user id without an account entry, as can happen in a container,
    // hence the fallback name.
    const passwd* account = getpwuid(geteuid());
    return account && *account->pw_name ? account->pw_name : "Player";
}

// Expects the board as LocalBackend::Board gives it, where Rank is the index from 0. Entries keep
// the rank of the whole board, so a Friends query may return a single entry of rank 7.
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
        // Puts the user in the middle, and query.skip is not used. Rank 7 with a limit of 5 starts
        // at 7 - 2 = 5 and gives ranks 5 to 9; rank 1 gives -1, which the clamp below raises to 0.
        skip = self->Rank - query.limit / 2;
    }
    skip = std::clamp(skip, 0, SizeOf(board));
    // Since skip is at most the size, the upper bound is never negative, as std::clamp requires. A
    // negative limit gives an empty result. With 9 entries, a skip of 5 and a limit of 5, 4
    // remain.
    const int32_t count = std::clamp(query.limit, 0, SizeOf(board) - skip);
    return {board.begin() + skip, board.begin() + skip + count};
}

} // namespace

// While it lives, the backend stops a statement once the limit has passed, by the wall clock, which runs on while a
// test holds the game's clock.
class LocalPlatform::Deadline {
public:
    // Keeps the deadline that was in force, and the destructor puts it back, so deadlines may nest
    // as long as they end in reverse order. The inner one replaces the outer even when it is
    // later.
    Deadline(LocalPlatform& platform, std::chrono::duration<double> limit)
        : m_platform(platform),
          m_outer(std::exchange(platform.m_deadline, std::chrono::steady_clock::now() +
                                                         std::chrono::duration_cast<std::chrono::nanoseconds>(limit)))
    {
    }
    // A copy would put the outer deadline back while the original still needs its own.
    Deadline(const Deadline&) = delete;
    Deadline& operator=(const Deadline&) = delete;
    ~Deadline() { m_platform.m_deadline = m_outer; }

private:
    LocalPlatform& m_platform;
    std::optional<std::chrono::steady_clock::time_point> m_outer;
};

// m_calls reads the limit from m_options because `options` has been moved from by then. This
// relies on m_options being declared before m_calls.
LocalPlatform::LocalPlatform(Options options) : m_options(std::move(options)), m_calls(m_options.timeLimit)
{
    // The folder is the key of this install's session row, so different spellings of one path, or
    // a symbolic link to it, must end up as the same text. The weak form also accepts a folder
    // that does not exist yet.
    m_options.dataFolder = std::filesystem::weakly_canonical(std::filesystem::absolute(m_options.dataFolder));
}

void LocalPlatform::Init(const PlatformConfig& config)
{
    m_backendAddress = config.backendAddress.empty() ? "backend.sqlite" : config.backendAddress;
    // The next use opens the file at the new address.
    m_backend.reset();
}

LocalBackend& LocalPlatform::Backend()
{
    if (!m_backend) {
        // The address is empty until Init has run.
        if (m_backendAddress.empty() || m_backendAddress.find("://") != std::string::npos)
            Fail("the local platform needs a file as its backend, not \"{}\"", m_backendAddress);
        std::filesystem::create_directories(m_options.dataFolder);
        // Joining keeps a relative address inside the data folder, while an absolute one replaces
        // the folder. If opening throws, m_backend stays empty and the next call tries again.
        // Outside a Deadline, m_deadline is empty and nothing is stopped.
        m_backend.emplace(std::filesystem::path(m_options.dataFolder) / m_backendAddress,
                          [this] { return m_deadline && std::chrono::steady_clock::now() > *m_deadline; });
    }
    return *m_backend;
}

template <typename T, typename Work>
void LocalPlatform::Submit(Call call, Reply<T> reply, Work work)
{
    m_calls.Submit(call, std::move(reply), [this, work] {
        // Made inside the work, so the time starts when the work runs and waiting in the queue
        // does not use it up.
        const Deadline deadline(*this, std::chrono::duration<double>(m_options.timeLimit));
        return work();
    });
}

template <typename T, typename Work>
void LocalPlatform::SubmitAsUser(Call call, Reply<T> reply, Work work)
{
    // The check waits until the work runs, so that a missing user fails the request like any other
    // error in its work and is not thrown at the caller.
    Submit(call, std::move(reply), [user = m_user, work] {
        if (!user)
            throw PlatformError{PlatformError::NotLoggedIn, "nobody is logged in"};
        return work(*user);
    });
}

void LocalPlatform::GetCurrentUser(Reply<std::optional<User>> reply)
{
    // Without a remembered session this empties m_user too.
    Submit(Call::GetCurrentUser, std::move(reply),
           [this] { return m_user = Backend().RememberedUser(m_options.dataFolder); });
}

void LocalPlatform::LogIn(Reply<User> reply)
{
    Submit(Call::LogIn, std::move(reply), [this] {
        const std::string name = m_options.accountName.empty() ? SystemUserName() : m_options.accountName;
        m_user = Backend().LogIn(m_options.dataFolder, name);
        return *m_user;
    });
}

void LocalPlatform::LogOut(Reply<> reply)
{
    // Takes effect at once, so requests submitted from here on have no user even before the
    // session row is deleted. If the deletion fails, the row stays and GetCurrentUser finds the
    // user again.
    m_user.reset();
    Submit(Call::LogOut, std::move(reply), [this] { Backend().LogOut(m_options.dataFolder); });
}

void LocalPlatform::Init(const Config&, Callback callback)
{
    m_onVerdict = std::move(callback);
}

void LocalPlatform::Startup(const std::string& userId)
{
    // Each check carries its own number, and Exit raises m_check as well. After two calls numbered
    // 1 and 2, the result of 1 no longer matches and is dropped.
    Reply<> tell = [this, check = ++m_check](const Result<>& result) {
        // Calls a copy, so that a callback may replace m_onVerdict through Init without destroying
        // the function that is running.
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
    // Opening the backend is the whole work, so a file that cannot be opened is reported as a
    // failed start of the achievements.
    SubmitAsUser(Call::InitAchievements, std::move(tell), [this](const User&) { Backend(); });
}

void LocalPlatform::Reach(const std::string& displayId)
{
    // The record lives in the reply, so the listener may use the pointer only during its call.
    Reply<> tell = [this, record = AchievementRecord{displayId}](const Result<>& result) {
        if (m_achievementListener)
            m_achievementListener->OnAchievementStatusUpdate(&record, result.error ? &*result.error : nullptr);
    };
    SubmitAsUser(Call::ReachAchievement, std::move(tell),
                 [this, displayId](const User& user) { Backend().ReachAchievement(user.objectId, displayId); });
}

void LocalPlatform::Upload(const CloudSaveEntry& entry, const std::string& gameFilePath, Reply<> reply)
{
    // The file is read now and not in the work, so the game may change or delete it once Upload
    // returns. A read error is kept and rethrown in the work; without a user, the request fails
    // with NotLoggedIn instead.
    Bytes bytes;
    std::exception_ptr unreadable;
    try {
        // The same limit applies in Fetch, so a longer save could be stored but never fetched
        // back.
        std::optional<Bytes> whole = ReadFileWithin(gameFilePath, MaxDownloadBytes);
        if (!whole)
            Fail("cannot upload {}: it is longer than {} bytes", gameFilePath, MaxDownloadBytes);
        bytes = std::move(*whole);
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
        // Cleared before the backend is asked, so after a failed listing Fetch refuses the old
        // URLs.
        m_listed.clear();
        std::vector<CloudSaveEntry> entries;
        for (LocalBackend::StoredSave& save : Backend().Saves(user.objectId)) {
            // The file behind the URL is laid out only while it is fetched.
            save.entry.fileUrl = FileUrl(DownloadPath(save.id));
            // Stores a copy of the save, so it has to come before the entry is moved out below.
            m_listed.emplace(save.entry.fileUrl, Listed{user.objectId, save});
            entries.push_back(std::move(save.entry));
        }
        return entries;
    });
}

std::vector<uint8_t> LocalPlatform::Fetch(const CloudSaveEntry& entry, std::chrono::milliseconds timeLimit)
{
    const auto listed = m_listed.find(entry.fileUrl);
    // Only the URL of the entry counts. The user is compared because m_listed outlives a logout or
    // a change of account.
    if (listed == m_listed.end() || !m_user || m_user->objectId != listed->second.userId)
        Fail("\"{}\" is not in the current user's latest listing", entry.fileUrl);
    const LocalBackend::StoredSave& save = listed->second.save;
    const std::optional<Folder> downloads = Folder::Inside(m_options.dataFolder, DownloadsName);
    if (m_downloadsFail && !downloads)
        Fail("the file of \"{}\" is not laid out", entry.fileUrl);
    Bytes bytes;
    if (!m_downloadsFail) {
        // Fetch does not go through Submit and so sets its own deadline. It ends with this block,
        // and the download below gets the full time limit again.
        const Deadline deadline(*this, timeLimit);
        bytes = Backend().SaveBytes(listed->second.userId, save, MaxDownloadBytes);
    }
    if (!downloads)
        return bytes;

    const std::string name = fmt::format("{}{}", DownloadPrefix, save.id);
    // Set up before the write, so that a partly written file is removed as well when the write or
    // the download throws.
    const ScopeExit tidy([&] { downloads->Remove(name); });
    if (!m_downloadsFail)
        downloads->Write(name, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
    return Download(entry.fileUrl, timeLimit);
}

std::string LocalPlatform::DownloadPath(int64_t saveId) const
{
    // Has to name the same file that Fetch writes, since Fetch downloads by the URL made from this
    // path.
    return fmt::format("{}/{}/{}{}", m_options.dataFolder, DownloadsName, DownloadPrefix, saveId);
}

void LocalPlatform::SweepDownloads()
{
    // Earlier versions laid out every save at each listing and kept them.
    if (std::exchange(m_downloadsSwept, true))
        return;
    std::error_code missing;
    // The link itself is examined, so a dangling one still counts as present. The error code keeps
    // a missing folder from throwing.
    if (!std::filesystem::exists(std::filesystem::symlink_status(m_options.dataFolder + "/" + DownloadsName, missing)))
        return;
    // A failure here is only logged, so that leftovers cannot block the listing. It is not tried
    // again, as the flag is already set.
    try {
        if (const std::optional<Folder> downloads = Folder::Inside(m_options.dataFolder, DownloadsName)) {
            downloads->RemoveStaleTemporaries();
            for (const Folder::File& file : downloads->Files())
                if (IsDownloadName(file.name))
                    downloads->Remove(file.name);
        }
    } catch (const std::exception& error) {
        Log::Warning("cannot clear the downloads: {}", error.what());
    }
}

void LocalPlatform::UpdateStatistic(const std::string& statistic, double value, bool overwrite, Reply<> reply)
{
    SubmitAsUser(Call::UpdateStatistic, std::move(reply), [this, statistic, value, overwrite](const User& user) {
        // The score counts for the UTC day on which this runs, not the day it was submitted.
        Backend().PutScore(user.objectId, statistic, value, overwrite);
    });
}

void LocalPlatform::GetRankings(const RankingQuery& query, Reply<std::vector<Ranking>> reply)
{
    SubmitAsUser(Call::GetRankings, std::move(reply), [this, query](const User& user) {
        // Reads the whole board and cuts it down afterwards, because the ranks come from the
        // position in it.
        return Select(Backend().Board(query.statistic), query, user.objectId);
    });
}

} // namespace Online

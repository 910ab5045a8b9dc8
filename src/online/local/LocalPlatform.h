#pragma once

#include "online/local/CallQueue.h"
#include "online/local/LocalBackend.h"
#include "online/platform/Platform.h"

#include <chrono>

namespace Online {

// The platform that ships with the game and needs no set-up. Its backend address is the path of an SQLite file, by
// default in the data folder. Logging in needs no dialog: it takes the account of the configured name, making it first
// if need be. Whoever can open the file is trusted, so the client id and token are not checked.
class LocalPlatform final : public Platform,
                            AccountService,
                            ComplianceService,
                            AchievementService,
                            CloudSaveService,
                            LeaderboardService {
public:
    struct Options {
        std::string dataFolder;                   // also tells the installs on one backend apart
        std::string accountName;                  // empty: the system's user name
        std::vector<std::string> refusedAccounts; // names or ids that the compliance check turns away
        double timeLimit = 10;                    // seconds that a call may lag, and that its work may hold the game
    };

    explicit LocalPlatform(Options options);

    void Init(const PlatformConfig& config) override;
    AccountService& Accounts() override { return *this; }
    ComplianceService& Compliance() override { return *this; }
    AchievementService& Achievements() override { return *this; }
    CloudSaveService& CloudSaves() override { return *this; }
    LeaderboardService& Leaderboards() override { return *this; }

    // For tests. A failed compliance check has the fault's code as its verdict.
    void SetFault(Call call, Fault fault) { m_calls.SetFault(call, std::move(fault)); }
    // For tests. While set, the files of the listed saves are not laid out, so that fetching them fails.
    void SetDownloadsFail(bool fail) { m_downloadsFail = fail; }
    void SetAccountName(std::string name) { m_options.accountName = std::move(name); }
    // Opens the file on first use, so that a broken one fails the login and not the start-up.
    LocalBackend& Backend();

private:
    void GetCurrentUser(Reply<std::optional<User>> reply) override;
    void LogIn(Reply<User> reply) override;
    void LogOut(Reply<> reply) override;

    void Init(const Config& config, Callback callback) override;
    void Startup(const std::string& userId) override;
    void Exit() override { ++m_check; }
    // The local rules set no limit on play time, so it is not counted.
    void EnterGame() override {}
    void LeaveGame() override {}

    void RegisterCallback(AchievementListener& listener) override { m_achievementListener = &listener; }
    void InitData() override;
    void Reach(const std::string& displayId) override;

    void Upload(const CloudSaveEntry& entry, const std::string& gameFilePath, Reply<> reply) override;
    void List(Reply<std::vector<CloudSaveEntry>> reply) override;
    // Lays the bytes out as the file of the entry's URL, downloads that and removes it. Without a folder for the file,
    // gives the bytes as they are.
    std::vector<uint8_t> Fetch(const CloudSaveEntry& entry, std::chrono::milliseconds timeLimit) override;
    std::string DownloadPath(int64_t saveId) const;
    // Removes the files of saves that an older version left behind, and what a cut-off write left, once a process.
    void SweepDownloads();

    void UpdateStatistic(const std::string& statistic, double value, bool overwrite, Reply<> reply) override;
    void GetRankings(const RankingQuery& query, Reply<std::vector<Ranking>> reply) override;

    // Submits work that the backend stops, failing it, once it has held the game for the time limit.
    template <typename T, typename Work>
    void Submit(Call call, Reply<T> reply, Work work);
    // Submits work for the user who is logged in now, even if another is by the time it runs.
    template <typename T, typename Work>
    void SubmitAsUser(Call call, Reply<T> reply, Work work);
    class Deadline;

    Options m_options;
    std::string m_backendAddress;
    std::optional<LocalBackend> m_backend;
    std::optional<std::chrono::steady_clock::time_point> m_deadline; // of the work that is running
    std::optional<User> m_user;
    Callback m_onVerdict;
    int m_check = 0; // only the latest compliance check gives a verdict
    AchievementListener* m_achievementListener = nullptr;
    CallQueue m_calls;
    bool m_downloadsFail = false;

    struct Listed {
        std::string userId;
        LocalBackend::StoredSave save;
    };
    std::map<std::string, Listed> m_listed; // by URL, from the latest listing
    bool m_downloadsSwept = false;
};

} // namespace Online

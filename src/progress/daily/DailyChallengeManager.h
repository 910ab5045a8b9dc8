#pragma once

#include "framework/core/Component.h"
#include "online/platform/LeaderboardService.h"
#include "progress/daily/DailyChallengeContent.h"

#include <chrono>

namespace Online {
struct TimeAnswer;
}

namespace Velmora {

// Gives every player the same challenge on the same UTC day, and holds the downloaded leaderboard. The day comes from
// network time, never from the device's clock, which the player could set.
class DailyChallengeManager final : public Component {
public:
    using EntryAction = std::function<void(const Online::Ranking& entry, bool isSelf)>;
    using Callback = std::function<void()>;
    using TimeCallback = std::function<void(DateTime)>;

    // How long one time server may take to answer, and all of them together, name look-ups included.
    static constexpr std::chrono::milliseconds ServerTimeLimit{3000};
    static constexpr std::chrono::milliseconds TimeRequestLimit{5000};

    // Waits for the servers that are still being asked, for at most the time that they have left.
    ~DailyChallengeManager() override;

    static DailyChallengeManager& I();

    // Whole days since 1900-01-01.
    static int32_t GetDailyChallengeSeed(DateTime time);
    static std::string DateTimeToLeaderboardName(DateTime time);
    // Asks one server, given as host[:port], blocking for up to three seconds. Throws when it gives no valid answer.
    static DateTime GetNetworkTime(const std::string& server);

    // Gets the day's content and then the leaderboard. `onFail` is for the lack of network time only: when the
    // download fails, neither callback runs. Either may run inside the call, or in a later frame while the time
    // servers are asked.
    void LoadData(std::function<void(const DailyChallengeContent&)> onSuccess, Callback onFail);

    // Network time (UTC) carried forward; the zero date until it has been received.
    DateTime GetCurrentTime() const;
    // The same, inside the call once a server has answered in this process. Until then the servers of the settings
    // are asked in turn on a thread of their own, and `onTime` or `onFail` runs in the frame after the answer, within
    // TimeRequestLimit. Requests made meanwhile share that answer. The thread holds only plain values and is never
    // waited for: a game that shuts down or quits meanwhile drops its answer.
    void RequestTime(TimeCallback onTime, Callback onFail);
    DailyChallengeContent RandomChallengeContent(DateTime time);
    bool IsGameUpToDate() const { return true; }

    void DownloadEntireLeaderboardScores(Callback ac);
    // Downloads when nothing was downloaded yet or the day has changed. Without network time `cb` does not run.
    void MakeSureLeaderboardUpToDate(Callback cb);
    // Runs `cb` when the download is of that day, and `onOutOfDate` otherwise.
    void MakeSureLeaderboard(DateTime time, const Callback& cb, const Callback& onOutOfDate);
    void ReloadLeaderboard(DateTime time, Callback cb);
    void GetSelfGlobalRank(std::function<void(int32_t)> callback);

    // Ranks and indices start at 0. The rank of a user who is not listed is -1.
    int32_t GlobalEntriesCount() const;
    int32_t GlobalRank() const { return m_GlobalRank; }
    // Only the global board is downloaded.
    int32_t FriendEntriesCount() const { return 0; }
    int32_t FriendRank() const { return -1; }
    bool IndexExistedInDownloadedEntries(int32_t index) const;
    // `end` is included, and may lie beyond the last entry.
    void ForEachDownloadedEntries(int32_t start, int32_t end, const EntryAction& action) const;
    void ForEachDownloadedEntries(const EntryAction& action) const;

private:
    struct TimeWaiter {
        TimeCallback onTime;
        Callback onFail;
    };

    void OnTimeAnswer(const Online::TimeAnswer& answer);

    DateTime m_NetTime;
    std::optional<double> m_LastGetNetTime; // seconds of real time at which m_NetTime was received
    std::optional<DailyChallengeContent> m_ChallengeContent;
    DateTime m_DataDate;
    int32_t m_GlobalRank = -1;
    std::optional<std::vector<Online::Ranking>> rankings;
    std::string PublisherID;
    // Not empty while the time servers are being asked.
    std::vector<TimeWaiter> m_timeWaiters;
};

} // namespace Velmora

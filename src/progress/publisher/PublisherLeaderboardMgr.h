#pragma once

#include "framework/core/SingletonObj.h"
#include "online/platform/LeaderboardService.h"
#include "shell/Prelude.h"

namespace Velmora {

// The daily challenge's leaderboard on the platform. One statistic serves every day; the backend starts it anew.
// Callbacks run in a later frame, so they hold a screen by Weak or Ref.
class PublisherLeaderboardMgr final : public SingletonObj<PublisherLeaderboardMgr> {
public:
    using EntryAction = std::function<void(const Online::Ranking& entry, bool isSelf)>;

    static constexpr const char* LeaderboardName = "rank_1";

    // `ac` may be empty.
    void UpdateScore(int32_t score, std::function<void(bool ok, const std::string& info)> ac);
    // Fetches rankings along with the id of the current user. On failure `done` does not run.
    void Fetch(Online::RankingQuery::Scope scope, int32_t start, int32_t count,
               std::function<void(const std::vector<Online::Ranking>&, const std::string& selfID)> done);

    // Always the top ten, whatever `start` and `count` say.
    void ForeachGloble(int32_t start, int32_t count, EntryAction action);
    void ForeachFriend(int32_t start, int32_t count, EntryAction action);
    void ForeachArroundSelf(int32_t count, EntryAction action);

private:
    void Foreach(Online::RankingQuery::Scope scope, int32_t start, int32_t count, EntryAction action);
};

} // namespace Velmora

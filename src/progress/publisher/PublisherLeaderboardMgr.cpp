/*
 * Sends scores to one platform statistic and reads its rankings. Both directions first ask the
 * platform for the current user, and go on only if there is one. The Foreach variants differ just
 * in scope and range; they meet in the private Foreach, which uses Fetch and marks the user's own
 * rows. A failed score update is told to the caller, while a failed fetch is only logged.
 */
#include "progress/publisher/PublisherLeaderboardMgr.h"

#include "progress/publisher/PublisherModleMgr.h"

namespace Velmora {

namespace {

using Online::Ranking;
using Online::RankingQuery;
using CurrentUser = Online::Result<std::optional<Online::User>>;

constexpr int32_t TopCount = 10;

} // namespace

void PublisherLeaderboardMgr::UpdateScore(int32_t score, std::function<void(bool, const std::string&)> ac)
{
    const auto tell = [ac = std::move(ac)](const Online::Result<>& result) {
        if (ac)
            ac(!result.error, result.error ? result.error->description : "ok");
    };
    PublisherModleMgr::Platform().Accounts().GetCurrentUser([score, tell](const CurrentUser& user) {
        // Having no user is not an error to the platform: it answers with an empty value, which is
        // turned into a NotLoggedIn error here so that `ac` hears of it.
        if (user.error)
            tell({{}, user.error});
        else if (!user.value)
            tell({{}, Online::PlatformError{Online::PlatformError::NotLoggedIn, "user is null"}});
        else
            PublisherModleMgr::Platform().Leaderboards().UpdateStatistic(LeaderboardName, score, false, tell);
    });
}

void PublisherLeaderboardMgr::Fetch(RankingQuery::Scope scope, int32_t start, int32_t count,
                                    std::function<void(const std::vector<Ranking>&, const std::string&)> done)
{
    const RankingQuery query{.statistic = LeaderboardName, .scope = scope, .skip = start, .limit = count};
    PublisherModleMgr::Platform().Accounts().GetCurrentUser([query, done = std::move(done)](const CurrentUser& user) {
        if (user.error || !user.value) {
            Log::Warning("no leaderboard: {}", user.error ? user.error->description : "user is null");
            return;
        }
        // The id is copied, because `user` is a reference that need not outlast this callback, and
        // the rankings arrive later.
        const auto deliver = [done, selfID = user.value->objectId](const Online::Result<std::vector<Ranking>>& board) {
            if (board.error)
                Log::Warning("no leaderboard: {}", board.error->description);
            else
                done(board.value, selfID);
        };
        PublisherModleMgr::Platform().Leaderboards().GetRankings(query, deliver);
    });
}

void PublisherLeaderboardMgr::ForeachGloble(int32_t, int32_t, EntryAction action)
{
    Foreach(RankingQuery::Scope::Global, 0, TopCount, std::move(action));
}

void PublisherLeaderboardMgr::ForeachFriend(int32_t start, int32_t count, EntryAction action)
{
    Foreach(RankingQuery::Scope::Friends, start, count, std::move(action));
}

void PublisherLeaderboardMgr::ForeachArroundSelf(int32_t count, EntryAction action)
{
    Foreach(RankingQuery::Scope::AroundSelf, 0, count, std::move(action));
}

// `action` runs once per row in the order received, and not at all for an empty board. It is
// called unchecked, so it must not be empty.
void PublisherLeaderboardMgr::Foreach(RankingQuery::Scope scope, int32_t start, int32_t count, EntryAction action)
{
    Fetch(scope, start, count,
          [action = std::move(action)](const std::vector<Ranking>& board, const std::string& self) {
              for (const Ranking& entry : board)
                  action(entry, entry.User.objectId == self);
          });
}

} // namespace Velmora

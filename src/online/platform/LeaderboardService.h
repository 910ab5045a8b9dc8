#pragma once

#include "online/platform/AccountService.h"

#include <vector>

namespace Online {

// One line of a leaderboard.
struct Ranking {
    int32_t Rank = 0; // the best has 0
    Online::User User;
    double Value = 0;
};

// A stretch of the current version of one leaderboard.
struct RankingQuery {
    enum class Scope {
        Global,
        Friends,
        AroundSelf, // centred on the current user; `skip` is not used
    };

    std::string statistic;
    Scope scope = Scope::Global;
    int32_t skip = 0;
    int32_t limit = 0;
    std::string memberClass = "_User";
    std::vector<std::string> userKeys{"nickname"};
};

// Ranks users by a named statistic.
class LeaderboardService {
public:
    virtual ~LeaderboardService() = default;

    // Submits a value for the current user. Without `overwrite` the board decides which value it keeps.
    virtual void UpdateStatistic(const std::string& statistic, double value, bool overwrite, Reply<> reply) = 0;
    // The answer is in rank order.
    virtual void GetRankings(const RankingQuery& query, Reply<std::vector<Ranking>> reply) = 0;
};

} // namespace Online

/*
 * Tests the daily challenge: where its date comes from, how its content is drawn from the date's
 * seed, and what the leaderboard shows. Time requests run against loopback servers in real time,
 * while the backend's answers come as the test clock is moved. Load() therefore waits for the one
 * and then passes time for the other. The manager belongs to the test, whereas scores go through
 * the shared leaderboard manager under whoever is logged in.
 */
#include "ProgressTest.h"
#include "app/Settings.h"
#include "base/Clock.h"
#include "base/Completions.h"
#include "data/rows/CharacterRows.h"
#include "progress/daily/DailyChallengeManager.h"
#include "progress/publisher/PublisherLeaderboardMgr.h"
#include "support/LoopbackServer.h"

#include <thread>

namespace Velmora {
namespace {

using Online::Call;
using Online::Fault;
using Testing::LoopbackServer;

class DailyChallengeTest : public ProgressTest {
protected:
    // The content, or none when there is no answer of either kind.
    std::optional<DailyChallengeContent> Load()
    {
        std::optional<DailyChallengeContent> loaded;
        // A failure is counted and not returned, so a test can tell a reported failure from no
        // answer at all: both give an empty result.
        daily->LoadData([&](const DailyChallengeContent& content) { loaded = content; }, [this] { ++failures; });
        AwaitTime();
        Pass(1);
        return loaded;
    }

    // The time servers are asked on a thread of their own, in real time, while the game's clock stands still.
    void AwaitTime()
    {
        bool answered = false;
        // Success and failure both end the wait, since only the arrival of an answer matters here.
        daily->RequestTime([&](DateTime) { answered = true; }, [&] { answered = true; });
        // Twice the request's own limit, so a request that times out still has time to report
        // that.
        const auto giveUp = std::chrono::steady_clock::now() + 2 * DailyChallengeManager::TimeRequestLimit;
        while (!answered && std::chrono::steady_clock::now() < giveUp) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            DeliverCompletions();
        }
        // ASSERT_TRUE can only be used in a function that returns void, and it leaves only this
        // function. Load() goes on after a failure here.
        ASSERT_TRUE(answered);
    }

    // The callback writes to a local variable, so it must have run by the end of Pass(1). If it
    // has not, the result is false with an empty text.
    static std::pair<bool, std::string> Upload(int32_t score)
    {
        std::pair<bool, std::string> outcome;
        PublisherLeaderboardMgr::I().UpdateScore(score, [&](bool ok, const std::string& info) {
            outcome = {ok, info};
        });
        Pass(1);
        return outcome;
    }

    Ref<DailyChallengeManager> daily = Make<DailyChallengeManager>();
    int failures = 0;
};

// A reply without a usable time fails the load and leaves the current time unset, with no fallback
// to the device's clock. With two servers listed, the bad one is passed over for the good one.
TEST_F(DailyChallengeTest, TheDayComesFromTheFirstGoodServerAndNeverFromTheDevice)
{
    LogIn("");
    LoopbackServer broken(SOCK_DGRAM);
    broken.ServeDatagram(Bytes(48));
    Settings::I().timeServers = {broken.Address()};
    EXPECT_FALSE(Load());
    EXPECT_EQ(failures, 1);
    EXPECT_EQ(daily->GetCurrentTime(), DateTime());

    const DateTime evening = DateTime::FromDate(2024, 1, 1, 23, 59);
    LoopbackServer good(SOCK_DGRAM);
    good.ServeDatagram(Testing::TimeServerReply(evening));
    broken.ServeDatagram({});
    Settings::I().timeServers = {broken.Address(), good.Address()};
    EXPECT_EQ(Load().value().DateTime, evening);
    EXPECT_EQ(Load().value().DateTime, evening);
    EXPECT_EQ(DailyChallengeManager::GetDailyChallengeSeed(evening), 45290);

    // From 23:59 a further 60 seconds lead to 00:00 on 2 January. The time is carried on by the
    // game's clock from the server's answer.
    Clock::Advance(60);
    EXPECT_EQ(Load().value().DateTime.Day(), 2);

    // The time is known but the ranking request fails. Neither callback runs, so failures stays at
    // 1.
    Backend().SetFault(Call::GetRankings, Fault::Fail());
    EXPECT_FALSE(Load());
    EXPECT_EQ(failures, 1);
}

TEST_F(DailyChallengeTest, TalentsAreDrawnFromThoseThatFitTheCharacter)
{
    // Rows 5, 6 and 7 are never drawn: one is not for daily use, one has no function name and one
    // is of another type. Row 1 is barred to character 1.
    for (int32_t id = 1; id <= 7; ++id) {
        CsvCharacterSkill& row = AddRow(tables.CsvCharacterSkillDic, id);
        row.skill_type = id == 7 ? EnumCharacterType::General : EnumCharacterType::Buff;
        row.func_name = id == 6 ? "" : "Talent";
        row.is_daily = id != 5;
        row.filter_character = {id == 1 ? 1 : 0};
    }
    // Character 2 already has talent 3. That leaves 2, 3 and 4 for character 1, and 1, 2 and 4 for
    // character 2.
    tables.CsvCharacterDic.Edit(2).talent_skills = "3";

    for (int day = 0; day < 20; ++day) {
        // The twin repeats the draws from the same seed, character first and then talent. One more
        // draw or another order would change the content of a given day. The seed rises by one per
        // date, and the varying hour has no effect on it.
        DRandom twin(45290 + day);
        const int32_t character = 1 + twin.Next(0, 2);
        const int32_t buff = (character == 1 ? std::array{2, 3, 4} : std::array{1, 2, 4})[twin.Next(0, 3)];
        const DailyChallengeContent content = daily->RandomChallengeContent(DateTime::FromDate(2024, 1, 1 + day, day));
        EXPECT_EQ(std::tuple(content.CharacterID, content.Buff, content.Debuff), std::tuple(character, buff, 0));
    }
}

// Bob's failed 90 must leave his 50 in place. Ranks count from 0, so ann is 0 and bob 1, and
// asking for entries 0 to 9 gives just the two that exist.
TEST_F(DailyChallengeTest, TheBoardShowsOthersAndForgetsAnEarlierRank)
{
    EXPECT_EQ(Upload(1), std::pair(false, std::string("user is null")));
    LogIn("ann");
    EXPECT_TRUE(Upload(70).first);
    LogIn("bob");
    EXPECT_TRUE(Upload(50).first);
    Backend().SetFault(Call::UpdateStatistic, Fault::Fail());
    EXPECT_EQ(Upload(90), std::pair(false, Fault::Fail().error->description));

    daily->DownloadEntireLeaderboardScores(nullptr);
    Pass(1);
    std::vector<std::pair<double, bool>> page;
    daily->ForEachDownloadedEntries(
        0, 9, [&](const Online::Ranking& entry, bool self) { page.emplace_back(entry.Value, self); });
    EXPECT_THAT(page, testing::ElementsAre(std::pair(70, false), std::pair(50, true)));
    EXPECT_EQ(daily->GlobalRank(), 1);
    EXPECT_FALSE(daily->IndexExistedInDownloadedEntries(2));

    LogIn("eve");
    daily->DownloadEntireLeaderboardScores(nullptr);
    Pass(1);
    // Eve has no score. The same manager held rank 1 for bob, so the download must reset the rank
    // and not just leave it when the user is not found.
    EXPECT_EQ(daily->GlobalRank(), -1);
}

} // namespace
} // namespace Velmora

/*
 * Everything here starts from network time: RequestTime obtains it once, and later calls carry it
 * forward with the local clock. The day then seeds the challenge and decides whether the
 * downloaded leaderboard is still current. Requests that arrive while servers are being asked wait
 * in m_timeWaiters and are answered together by OnTimeAnswer. A download replaces the board, the
 * user's id and the rank before its callback runs, so callbacks can read all three.
 */
#include "progress/daily/DailyChallengeManager.h"

#include "app/Settings.h"
#include "base/Clock.h"
#include "base/Completions.h"
#include "data/CsvManager.h"
#include "data/rows/CharacterRows.h"
#include "framework/random/DRandom.h"
#include "framework/util/TimeUtils.h"
#include "online/net/NetworkTime.h"
#include "progress/publisher/PublisherLeaderboardMgr.h"
#include "shell/GameCore.h"

#include <thread>

namespace Velmora {

namespace {

// 0, without a draw, when there is nothing to choose from.
int32_t DrawOne(const std::vector<int32_t>& ids, DRandom& random)
{
    return ids.empty() ? 0 : ids[random.Next(0, SizeOf(ids))];
}

// filter_character excludes: a listed character does not get the talent, nor does one that already
// has it. The order of the result matters as much as its content, because DrawOne picks by index.
std::vector<int32_t> DailyTalentsFor(const CsvCharacter& character, EnumCharacterType type)
{
    std::vector<int32_t> ids;
    for (const auto& [id, row] : CsvManager::I().CsvCharacterSkillDic)
        if (!row->func_name.empty() && row->is_daily && row->skill_type == type &&
            !ListContains(row->filter_character, character.id) && !ListContains(character.TalentSkills(), id))
            ids.push_back(id);
    return ids;
}

} // namespace

DailyChallengeManager& DailyChallengeManager::I()
{
    return Require(GameCore::I().Get<DailyChallengeManager>());
}

int32_t DailyChallengeManager::GetDailyChallengeSeed(DateTime time)
{
    // The time of day is dropped: 23:00 on 2 January 1900 gives 1, as does any other hour of that
    // day.
    return (time - DateTime::FromDate(1900, 1, 1)).Days();
}

std::string DailyChallengeManager::DateTimeToLeaderboardName(DateTime time)
{
    // Month and day are not padded: 2 January 1900 gives daily_1900_1_2.
    return fmt::format("daily_{0}_{1}_{2}", time.Year(), time.Month(), time.Day());
}

DateTime DailyChallengeManager::GetNetworkTime(const std::string& server)
{
    return Online::QueryNetworkTime(Online::Endpoint::Parse(server, Online::TimeServerPort));
}

DateTime DailyChallengeManager::GetCurrentTime() const
{
    // Received at second 100 and asked for at second 160, the result is m_NetTime plus 60 seconds.
    return m_LastGetNetTime ? m_NetTime + TimeSpan::FromSeconds(Clock::Seconds() - *m_LastGetNetTime) : DateTime();
}

DailyChallengeManager::~DailyChallengeManager() = default;

void DailyChallengeManager::RequestTime(TimeCallback onTime, Callback onFail)
{
    if (m_LastGetNetTime) {
        if (onTime)
            onTime(GetCurrentTime());
        return;
    }
    m_timeWaiters.push_back({std::move(onTime), std::move(onFail)});
    // Only the first waiter starts a thread; later ones share its answer.
    if (m_timeWaiters.size() > 1)
        return;
    // The servers are copied for the thread. `self` is used only inside the completion, which is
    // posted together with the lifeline, so the thread itself does not touch the manager.
    std::thread([servers = Settings::I().timeServers, life = Lifeline(this), self = this,
                 pending = PendingWork()]() mutable {
        const Online::TimeAnswer answer = Online::QueryFirstNetworkTime(servers, ServerTimeLimit, TimeRequestLimit);
        PostCompletion(life, [self, answer] { self->OnTimeAnswer(answer); });
        pending.Done();
    }).detach();
}

// The list of waiters is emptied before the first callback runs. One that asks again after a
// failure thus opens a new round instead of growing the list being walked.
void DailyChallengeManager::OnTimeAnswer(const Online::TimeAnswer& answer)
{
    for (const auto& [server, reason] : answer.failures)
        Log::Warning("no time from {}: {}", server, reason);
    // Without an answer m_LastGetNetTime stays empty, which sends the waiters to onFail and lets
    // the next request ask the servers again.
    if (answer.time) {
        m_NetTime = *answer.time;
        m_LastGetNetTime = Clock::Seconds();
    }
    // One waiter that throws must not keep the answer from the others.
    for (const TimeWaiter& waiter : std::exchange(m_timeWaiters, {})) {
        if (m_LastGetNetTime && waiter.onTime)
            Guarded("the network time", [&] { waiter.onTime(GetCurrentTime()); });
        else if (!m_LastGetNetTime && waiter.onFail)
            Guarded("the lack of network time", waiter.onFail);
    }
}

DailyChallengeContent DailyChallengeManager::RandomChallengeContent(DateTime time)
{
    const auto& characters = CsvManager::I().CsvCharacterDic;
    // One generator serves all three draws, so their order is part of the result: swapping two
    // would change the day's challenge. An empty talent list takes no draw, and the next one then
    // gets its number.
    DRandom random(GetDailyChallengeSeed(time));

    DailyChallengeContent content;
    content.CharacterID = DrawOne(characters.Keys(), random);
    const CsvCharacter& character = Require(characters.Find(content.CharacterID));
    content.Buff = DrawOne(DailyTalentsFor(character, EnumCharacterType::Buff), random);
    content.Debuff = DrawOne(DailyTalentsFor(character, EnumCharacterType::Debuff), random);
    content.DateTime = m_DataDate = time;
    return content;
}

void DailyChallengeManager::LoadData(std::function<void(const DailyChallengeContent&)> onSuccess, Callback onFail)
{
    RequestTime(
        [this, onSuccess = std::move(onSuccess)](DateTime now) {
            // Content is rolled again only when the day has changed; a second call on the same day
            // reuses it.
            if (!m_ChallengeContent || !TimeUtils::IsSameDay_0Clock(now, m_ChallengeContent->DateTime))
                m_ChallengeContent = RandomChallengeContent(now);
            // The content is captured by value, so a later roll cannot change what onSuccess
            // receives.
            DownloadEntireLeaderboardScores([onSuccess, content = *m_ChallengeContent] {
                if (onSuccess)
                    onSuccess(content);
            });
        },
        std::move(onFail));
}

void DailyChallengeManager::DownloadEntireLeaderboardScores(Callback ac)
{
    auto store = [this, ac = std::move(ac)](const std::vector<Online::Ranking>& board, const std::string& selfID) {
        PublisherID = selfID;
        rankings = board;
        // Cleared first, so a user who is missing from the new board does not keep an earlier
        // rank.
        m_GlobalRank = -1;
        for (const Online::Ranking& entry : board)
            if (entry.User.objectId == selfID)
                m_GlobalRank = entry.Rank;
        if (ac)
            ac();
    };
    PublisherLeaderboardMgr::I().Fetch(Online::RankingQuery::Scope::Global, 0, IntMax, std::move(store));
}

void DailyChallengeManager::MakeSureLeaderboardUpToDate(Callback cb)
{
    // The inner lambda may capture by reference because MakeSureLeaderboard calls it before
    // returning. ReloadLeaderboard takes its own copy of `cb`, which has to last until the
    // download ends.
    RequestTime(
        [this, cb = std::move(cb)](DateTime now) { MakeSureLeaderboard(now, cb, [&] { ReloadLeaderboard(now, cb); }); },
        nullptr);
}

void DailyChallengeManager::MakeSureLeaderboard(DateTime time, const Callback& cb, const Callback& onOutOfDate)
{
    // Picks one of the two callbacks, and runs it only if it is not empty.
    if (const Callback& next = rankings && TimeUtils::IsSameDay_0Clock(time, m_DataDate) ? cb : onOutOfDate)
        next();
}

void DailyChallengeManager::ReloadLeaderboard(DateTime time, Callback cb)
{
    m_DataDate = time;
    DownloadEntireLeaderboardScores(std::move(cb));
}

void DailyChallengeManager::GetSelfGlobalRank(std::function<void(int32_t)> callback)
{
    // `callback` is called unchecked, so it must not be empty.
    MakeSureLeaderboardUpToDate([this, callback = std::move(callback)] { callback(m_GlobalRank); });
}

int32_t DailyChallengeManager::GlobalEntriesCount() const
{
    // Gives 0 both before the first download and for an empty board.
    return rankings ? SizeOf(*rankings) : 0;
}

bool DailyChallengeManager::IndexExistedInDownloadedEntries(int32_t index) const
{
    return index >= 0 && index < GlobalEntriesCount();
}

void DailyChallengeManager::ForEachDownloadedEntries(int32_t start, int32_t end, const EntryAction& action) const
{
    // With five entries, a range from -2 to 9 visits 0 to 4. The test against the count also ends
    // the loop long before `i` could overflow when `end` is IntMax.
    for (int32_t i = std::max(start, 0); i <= end && i < GlobalEntriesCount(); ++i)
        action((*rankings)[i], (*rankings)[i].User.objectId == PublisherID);
}

void DailyChallengeManager::ForEachDownloadedEntries(const EntryAction& action) const
{
    ForEachDownloadedEntries(0, IntMax, action);
}

} // namespace Velmora

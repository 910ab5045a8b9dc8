/*
 * Takes an achievement from finished to rewarded and stores how far it got. Finish sets the marks
 * that GetReward depends on, and PreFinished stays set between the two until the account gains
 * something new.
 */
#include "progress/achievements/Achievement.h"

#include "base/Clock.h"
#include "data/CsvManager.h"
#include "data/rows/MetaRows.h"
#include "progress/achievements/AchievementManager.h"
#include "progress/saves/GameData.h"

namespace Velmora {

namespace {

// True when the account did not have it yet.
bool Grant(const CsvAchievementReward& reward, int32_t achievementID)
{
    GameData& account = GameData::I();
    switch (reward.type) {
    case AchievementReward::Character: return account.UnlockCharacter(reward.value);
    case AchievementReward::Organ: return account.UnlockOrgan(reward.value);
    case AchievementReward::Difficulty: return account.UnlockDifficulty(reward.value);
    case AchievementReward::EndlessDifficulty: return account.UnlockEndlessDifficulty(reward.value);
    // The account is given the achievement's id here; the value in the reward row is not used.
    case AchievementReward::ReservePoint: return account.AddEndlessReservePointByAchivement(achievementID);
    case AchievementReward::FunMode: return account.UnlockFunMode();
    case AchievementReward::DailyChallenge: return account.UnlockDailyChallenge();
    default: return false;
    }
}

} // namespace

const CsvAchievement& Achievement::Csv() const
{
    return Require(CsvManager::I().GetCsvAchievement(ID));
}

int32_t Achievement::StatValue() const
{
    if (StatType() == DataStatType::None)
        return Finished ? 0 : 1;
    return Require(AchievementManager::I().MakeSureExist(StatType())).Value;
}

void Achievement::Finish()
{
    Finished = true;
    FinishTime = Clock::LocalNow();
    PreFinished = true;
}

void Achievement::GetReward()
{
    if (!Finished)
        return;
    bool granted = false;
    for (const int32_t id : Csv().rewards)
        if (const CsvAchievementReward* reward = CsvManager::I().GetCsvAchievementReward(id))
            granted |= Grant(*reward, ID);
    // With nothing new, RewardTime keeps the moment of the first grant.
    if (!granted)
        return;
    Log::Info("got achievement reward {}", Csv().name());
    PreFinished = false;
    RewardTime = Clock::LocalNow();
}

void Achievement::Sync()
{
    // The order of these calls is the stored layout, so moving one would misread existing saves.
    // Check points and the statistic's type are left out because the constructor of each kind sets
    // them.
    BeginSync();
    SyncInt(ID);
    SyncBool(Finished);
    SyncBool(PreFinished);
    SyncDateTime(FinishTime);
    SyncDateTime(RewardTime);
    EndSync();
}

} // namespace Velmora

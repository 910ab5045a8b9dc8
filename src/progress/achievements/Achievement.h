#pragma once

#include "base/DateTime.h"
#include "framework/records/SerializableData.h"
#include "progress/achievements/DataStatType.h"
#include "shell/Prelude.h"

namespace Velmora {

class CsvAchievement;
class DataStat;

// The moments at which an achievement can be reached.
enum class AchievementCheck : int32_t {
    StatUpdate = 0,
    MonsterKill = 1,
    BossKill = 2,
    BattlePurchase = 3,
    BattleCleared = 4,
    GameCleared = 5,
    NodeUpdated = 6,
    GameEnd = 7,
};

// The moments at which an achievement can forget its progress.
enum class AchievementReset : int32_t {
    GameStart = 0,
    BattleStart = 1,
    BattleEnd = 2,
    GameEnd = 3,
};

// A lasting goal of the account. A kind names the moments that it cares about and overrides their checks; the manager
// runs a check only while the achievement is unfinished. All kinds are stored alike.
class Achievement : public Object, public SerializableData {
public:
    int32_t ID = 0;
    bool Finished = false;
    bool PreFinished = false; // finished, and no reward of it has been granted
    DateTime FinishTime;      // local time
    DateTime RewardTime;

    const CsvAchievement& Csv() const;
    const std::vector<AchievementCheck>& CheckPoints() const { return m_checkPoints; }
    const std::vector<AchievementReset>& ResetPoints() const { return m_resetPoints; }
    DataStatType StatType() const { return m_statType; }

    virtual bool CheckOnStatUpdate(const DataStat&) { return false; }
    virtual bool CheckOnMonsterKill(int32_t /*actorID*/) { return false; }
    virtual bool CheckOnBossKill(int32_t /*actorID*/) { return false; }
    virtual bool CheckOnBattlePurchase(int32_t /*purchaseID*/) { return false; }
    virtual bool CheckOnGameCleared() { return false; }
    virtual bool CheckOnBattleCleared() { return false; }
    virtual bool CheckOnNodeUpdated() { return false; }
    virtual bool CheckOnGameEnd() { return false; }
    virtual void Reset() {}
    // The number that the description shows: the watched statistic, or without one the times still to do it.
    virtual int32_t StatValue() const;

    void Finish();
    // Grants the rewards of a finished achievement. Granting them again changes nothing.
    void GetReward();

protected:
    void Sync() override;

    std::vector<AchievementCheck> m_checkPoints;
    std::vector<AchievementReset> m_resetPoints;
    DataStatType m_statType = DataStatType::None;
};

} // namespace Velmora

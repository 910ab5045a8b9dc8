#pragma once

#include "framework/core/Component.h"
#include "progress/achievements/AchievementData.h"
#include "shell/Updates.h"

namespace Velmora {

class Player;

// Feeds what happens in a run to the account's achievements and statistics, and hands out their rewards between runs.
// Nothing counts in fun mode, in a daily challenge or before the login.
class AchievementManager final : public Component, public IPersistentUpdate {
public:
    static AchievementManager& I();
    // The account's statistics file.
    static std::string SavePath();
    // The kind that the row's script names. Logs and gives none when there is no such kind.
    static Ref<Achievement> CreateAchievement(const CsvAchievement& row);

    AchievementManager();

    void Init() override;
    void OnPersistentUpdate(float) override {}

    // None until the login.
    AchievementData* Data() const { return m_data.Get(); }
    void SetData(AchievementData* data) { m_data = data; }
    // Reads the statistics file, or starts it anew when it is missing or unreadable.
    void LoadData();
    void SaveData(AchievementData* data);

    Achievement* GetAchievement(int32_t id) const;
    // The statistic of that type, which is added when missing. None for an unknown type, and before the login.
    DataStat* MakeSureExist(DataStatType type);
    void AddDataStatValue(DataStatType type, int32_t n);
    void AddDataStatValueList(DataStatType type, int32_t id);

    void CheckOnMonsterKill(int32_t actorID);
    void CheckOnBossKill(int32_t actorID);
    void CheckOnBattlePurchase(int32_t purchaseID);
    void CheckOnBattleCleared();
    void CheckOnGameCleared();
    void CheckOnNodeUpdated();
    void CheckOnGameEnd();
    void ResetOnBattleStart() { Reset(AchievementReset::BattleStart); }
    void ResetOnBattleEnd() { Reset(AchievementReset::BattleEnd); }
    void OnGameEnd(Player& p);

    // Finishes it, tells the event hub and reports it to the platform.
    void FinishAchievement(Achievement& achievement);
    // For developers: makes it unfinished again.
    void ClearAchievement(Achievement& achievement);
    // Grants the rewards of every finished achievement.
    void TryGetReward();

private:
    bool IsCounting() const;
    void Check(AchievementCheck point, const std::function<bool(Achievement&)>& test);
    void CheckOnStatUpdate(const DataStat& stat);
    void Reset(AchievementReset point);

    Ref<AchievementData> m_data;
};

} // namespace Velmora

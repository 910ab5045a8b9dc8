/*
 * Events of a run go through Check, which asks the unfinished achievements that listen at that
 * point whether they are met, and finishes those that are. Statistics take a longer path: a value
 * is added to the account's statistic first, and the changed statistic is then checked the same
 * way. Both paths work on m_data and do nothing while it is empty. Init must run before I() is
 * used, because it sets the instance and subscribes to the event hub. Rewards are a separate step,
 * taken when a game is created and when one ends.
 */
#include "progress/achievements/AchievementManager.h"

#include "base/Files.h"
#include "data/rows/MetaRows.h"
#include "progress/Player.h"
#include "progress/achievements/AchievementKinds.h"
#include "progress/publisher/PublisherAchievementMgr.h"
#include "progress/saves/SaveFiles.h"
#include "shell/EventHub.h"
#include "shell/GameDriver.h"

namespace Velmora {

namespace {

Weak<AchievementManager> instance;

void ReportToPlatform(const std::string& displayId)
{
    // The callback holds its own copy of the id, because the reference may be gone when the answer
    // comes. A failed report is sent once more, this time without a callback, so there is no third
    // attempt.
    PublisherAchievementMgr::I().Component(displayId, [displayId](bool ok, const std::string&) {
        if (ok)
            return;
        Log::Info("成就尝试再次成交");
        PublisherAchievementMgr::I().Component(displayId, nullptr);
    });
}

} // namespace

AchievementManager& AchievementManager::I()
{
    return Require(instance);
}

std::string AchievementManager::SavePath()
{
    return SaveFiles::PathOf("_stat");
}

Ref<Achievement> AchievementManager::CreateAchievement(const CsvAchievement& row)
{
    // The kind is built from the script name alone, so the row's id has to be set here. Callers
    // must expect an empty result.
    const Ref<Achievement> achievement = CreateAchievementKind(row.script);
    if (achievement)
        achievement->ID = row.id;
    else
        Log::Error("type doesn't exist : Velmora.Achievement.{}", row.script);
    return achievement;
}

AchievementManager::AchievementManager()
{
    Log::Info("实例一个成就管理器");
}

void AchievementManager::Init()
{
    Log::Info("初始化开始");
    Component::Init();
    // I() requires this pointer, so it is set before the subscriptions below can lead to a
    // callback.
    instance = this;

    EventHub& hub = EventHub::I();
    hub.OnConnectToBrain.Add(this, [this](Actor*, SkillNode&) { CheckOnNodeUpdated(); });
    hub.OnDisconnectFromBrain.Add(this, [this](Actor*, SkillNode&, BrainNode*) { CheckOnNodeUpdated(); });
    // Grants what was finished earlier but not yet paid out, as soon as the next game exists.
    hub.OnCreateNewGame.Add(this, [this](Player&) { TryGetReward(); });
    hub.OnGameEnd += Handler(this, &AchievementManager::OnGameEnd);
    // This handler only drops progress: unlike OnGameEnd, it checks nothing and grants no reward.
    hub.OnManuallyStopGame.Add(this, [this] { Reset(AchievementReset::GameEnd); });
    hub.OnStartGame.Add(this, [this](Player&) { Reset(AchievementReset::GameStart); });
    GameDriver::I().RegPersistentUpdate(*this, true);
    Log::Info("初始化结束");
}

void AchievementManager::LoadData()
{
    const std::string path = SavePath();
    const bool exists = FileExists(path);
    // Kept beyond the decoding, because both SetAside calls below need the file's original
    // content.
    const Bytes bytes = exists ? ReadFile(path) : Bytes();

    // Fresh data stands ready, so a file that fails to decode leaves an empty set of statistics
    // rather than none.
    Ref<AchievementData> data = Make<AchievementData>();
    try {
        if (exists)
            data = SaveFiles::Decode<AchievementData>(bytes);
    } catch (const std::exception& error) {
        SaveFiles::SetAside(path, bytes, fmt::format("load achievement error.{}", error.what()));
    }
    // Here the file was readable but lost an entry. Its bytes are set aside before the save below
    // can overwrite them.
    if (data->DroppedStat())
        SaveFiles::SetAside(path, bytes, "a statistic is of an unknown type");

    m_data = data;
    // Reconcile comes first in the condition so that it also runs when there was no file; after
    // `!exists` it would be skipped. Saving is guarded because the data in memory is usable even
    // when the write fails.
    if (data->Reconcile() || !exists)
        Guarded("saving the statistics", [&] { SaveData(data); });
}

void AchievementManager::SaveData(AchievementData* data)
{
    if (data)
        WriteFileAtomic(SavePath(), SaveFiles::Encode(*data));
}

Achievement* AchievementManager::GetAchievement(int32_t id) const
{
    return m_data ? m_data->Achievements.GetOr(id).Get() : nullptr;
}

DataStat* AchievementManager::MakeSureExist(DataStatType type)
{
    if (!m_data)
        return nullptr;
    if (const Ref<DataStat>* existing = m_data->Stats.Find(type))
        return *existing;
    const Ref<DataStat> stat = DataStat::Create(type);
    // An unknown type is not added, so Stats gets no empty entry from here.
    if (stat)
        m_data->Stats.Add(type, stat);
    return stat;
}

bool AchievementManager::IsCounting() const
{
    const Player* p = Player::GetPlayer();
    // Having no player does not stop the counting; only a player in one of the two modes does.
    return m_data && !(p && (p->FunMode || p->DailyChallenge));
}

void AchievementManager::AddDataStatValue(DataStatType type, int32_t n)
{
    // IsCounting is asked first, so a run that does not count does not even create the statistic.
    if (DataStat* stat = IsCounting() ? MakeSureExist(type) : nullptr) {
        stat->AddValue(n);
        CheckOnStatUpdate(*stat);
    }
}

void AchievementManager::AddDataStatValueList(DataStatType type, int32_t id)
{
    if (DataStat* stat = IsCounting() ? MakeSureExist(type) : nullptr) {
        // The statistic may refuse the id, as a character that is already listed. The check below
        // runs all the same.
        stat->AddListValue(id);
        CheckOnStatUpdate(*stat);
    }
}

void AchievementManager::Check(AchievementCheck point, const std::function<bool(Achievement&)>& test)
{
    if (!IsCounting())
        return;
    // The test comes last, so it is not called for a finished achievement or for one that does not
    // list this point.
    for (const auto& [id, achievement] : m_data->Achievements)
        if (!achievement->Finished && ListContains(achievement->CheckPoints(), point) && test(*achievement))
            FinishAchievement(*achievement);
}

void AchievementManager::CheckOnStatUpdate(const DataStat& stat)
{
    // Many achievements may listen for statistics, so the type is compared first: a change of
    // BossKilled asks only those whose StatType is BossKilled.
    Check(AchievementCheck::StatUpdate,
          [&](Achievement& a) { return a.StatType() == stat.Type && a.CheckOnStatUpdate(stat); });
}

void AchievementManager::CheckOnMonsterKill(int32_t actorID)
{
    Check(AchievementCheck::MonsterKill, [=](Achievement& a) { return a.CheckOnMonsterKill(actorID); });
}

void AchievementManager::CheckOnBossKill(int32_t actorID)
{
    Check(AchievementCheck::BossKill, [=](Achievement& a) { return a.CheckOnBossKill(actorID); });
}

void AchievementManager::CheckOnBattlePurchase(int32_t purchaseID)
{
    Check(AchievementCheck::BattlePurchase, [=](Achievement& a) { return a.CheckOnBattlePurchase(purchaseID); });
}

void AchievementManager::CheckOnBattleCleared()
{
    // A pointer to a member function serves as the test here, with the achievement as the object
    // it is called on.
    Check(AchievementCheck::BattleCleared, &Achievement::CheckOnBattleCleared);
}

void AchievementManager::CheckOnGameCleared()
{
    Check(AchievementCheck::GameCleared, &Achievement::CheckOnGameCleared);
}

void AchievementManager::CheckOnNodeUpdated()
{
    Check(AchievementCheck::NodeUpdated, &Achievement::CheckOnNodeUpdated);
}

void AchievementManager::CheckOnGameEnd()
{
    Check(AchievementCheck::GameEnd, &Achievement::CheckOnGameEnd);
}

void AchievementManager::Reset(AchievementReset point)
{
    if (!m_data)
        return;
    // Finished achievements are left alone, so a reset cannot take one back.
    for (const auto& [id, achievement] : m_data->Achievements)
        if (!achievement->Finished && ListContains(achievement->ResetPoints(), point))
            achievement->Reset();
}

void AchievementManager::OnGameEnd(Player& p)
{
    // The order matters: checks need the run's progress, which Reset drops, and rewards come last
    // so that an achievement finished here is paid at once.
    CheckOnGameEnd();
    if (p.CountsAsCleared()) {
        // The id is offered to both statistics whatever the difficulty; each decides for itself
        // whether the run qualifies.
        AddDataStatValueList(DataStatType::CharacterClearGame, p.CharacterID);
        AddDataStatValueList(DataStatType::CharacterClearGameDifficutlyFive, p.CharacterID);
        CheckOnGameCleared();
    }
    Reset(AchievementReset::GameEnd);
    TryGetReward();
}

void AchievementManager::FinishAchievement(Achievement& achievement)
{
    Log::Info("Achievement chieved {}", achievement.Csv().name());
    // Finished before the hub is told, so that listeners do not meet it in its old state.
    achievement.Finish();
    EventHub::I().NotifyFinishAchievement(achievement);
    // The platform knows the achievement by its script name, not by its numeric id.
    ReportToPlatform(achievement.Csv().script);
}

void AchievementManager::ClearAchievement(Achievement& achievement)
{
    Log::Info("Clear Achievement {}", achievement.Csv().name());
    // With Finished off, Check considers it again. Progress is not reset here.
    achievement.Finished = false;
    achievement.PreFinished = false;
}

void AchievementManager::TryGetReward()
{
    if (!m_data)
        return;
    // All are asked, finished or not; whether a reward is due is left to GetReward.
    for (const auto& [id, achievement] : m_data->Achievements)
        achievement->GetReward();
}

} // namespace Velmora

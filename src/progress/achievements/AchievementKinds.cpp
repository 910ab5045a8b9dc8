/*
 * Turns a script name into a new achievement object. Most names share two patterns, a condition on
 * the current run or a statistic measured against a goal, and the rest have classes with checks of
 * their own. Small helper functions wrap each pattern in a creator, so that an entry of the table
 * just names its parameters. A constructor sets the moments at which its kind is to be checked,
 * and these must match the checks that it overrides.
 */
#include "progress/achievements/AchievementKinds.h"

#include "data/CsvManager.h"
#include "data/rows/ActorRows.h"
#include "data/rows/CharacterRows.h"
#include "data/rows/LootRows.h"
#include "progress/Player.h"
#include "progress/achievements/AchievementManager.h"
#include "progress/achievements/BuildConditions.h"

namespace Velmora {

namespace {

// Reached when something is true of the current run at one kind of moment.
class RunCondition : public Achievement {
public:
    using Condition = std::function<bool(const Player&)>;

    // One check point goes with one condition. It has to be a moment whose check is overridden
    // below: for StatUpdate, MonsterKill or BattleCleared the inherited check would answer false,
    // and the achievement could not be reached.
    RunCondition(AchievementCheck point, Condition condition) : m_condition(std::move(condition))
    {
        m_checkPoints = {point};
    }

    // These overrides can all give the same answer, because the check point settles which of them
    // is meant to be asked.
    bool CheckOnBossKill(int32_t) override { return Holds(); }
    bool CheckOnBattlePurchase(int32_t) override { return Holds(); }
    bool CheckOnGameCleared() override { return Holds(); }
    bool CheckOnNodeUpdated() override { return Holds(); }
    bool CheckOnGameEnd() override { return Holds(); }

private:
    // The player is looked up first, so the condition is not evaluated when there is no current
    // run.
    bool Holds() const { return Player::GetPlayer() && m_condition(Player::I()); }

    Condition m_condition;
};

// Reached when a statistic's sum gets to a goal.
class StatTotal : public Achievement {
public:
    StatTotal(DataStatType type, int32_t goal) : m_goal(goal)
    {
        m_checkPoints = {AchievementCheck::StatUpdate};
        m_statType = type;
    }

    // Uses at least and not equal, since a statistic may step over its goal: from 4998 to 5003
    // reaches 5000. The type of `stat` is not compared here, so the caller has to pass the watched
    // statistic.
    bool CheckOnStatUpdate(const DataStat& stat) override { return Progress(stat) >= m_goal; }
    // Goes through the same Progress as the check, so the number shown and the number tested
    // cannot drift apart.
    int32_t StatValue() const override { return Progress(Require(AchievementManager::I().MakeSureExist(m_statType))); }

private:
    virtual int32_t Progress(const DataStat& stat) const { return stat.Value; }

    int32_t m_goal;
};

// Reached when a statistic lists enough different characters.
class ClearGameByDiffirentCharacter final : public StatTotal {
public:
    using StatTotal::StatTotal;

private:
    // Replaces the sum by the length of the list, for the check and the description alike. With a
    // goal of 3, three listed characters are enough, whatever Value says. It counts entries, so
    // the list must hold each character once.
    int32_t Progress(const DataStat& stat) const override { return SizeOf(stat.ValueList); }
};

// Kill a boss.
class Imprisonment final : public Achievement {
public:
    Imprisonment() { m_checkPoints = {AchievementCheck::MonsterKill}; }

    bool CheckOnMonsterKill(int32_t actorID) override
    {
        // The actor must have a row. Both boss types count; other types do not.
        const MonsterType type = Require(CsvManager::I().GetCsvActor(actorID)).monstertype;
        return type == MonsterType::Boss || type == MonsterType::EpicBoss;
    }
};

// Win a battle without a kill.
class Pacifism final : public Achievement {
public:
    Pacifism()
    {
        // Needs both moments: a kill is merely noted, and the answer comes when the battle is
        // cleared. Without the reset at the start of a battle, one kill would rule out all later
        // battles too.
        m_checkPoints = {AchievementCheck::MonsterKill, AchievementCheck::BattleCleared};
        m_resetPoints = {AchievementReset::BattleStart};
    }

    bool CheckOnMonsterKill(int32_t) override
    {
        killed = true;
        // A kill can spoil this achievement but not complete it.
        return false;
    }
    bool CheckOnBattleCleared() override { return !killed; }
    void Reset() override { killed = false; }

private:
    bool killed = false;
};

// Purchases without a limit never count.
bool HasThreeMaxedPurchases(const Player& p)
{
    const std::vector<int32_t>& offered = p.Character().AllPurchases(p);
    const auto isMaxed = [&](int32_t id) {
        // Looks at the purchases this character is offered. Counts of 2 of 2, 5 of 5, 1 of 1 and 0
        // of 3 make three maxed ones, which is enough.
        return p.GetPurchasedCount(id) == Require(CsvManager::I().GetCsvBattlePurchase(id)).MaxCount();
    };
    return std::count_if(offered.begin(), offered.end(), isMaxed) >= 3;
}

using Creator = std::function<Ref<Achievement>()>;

template <class Kind, class... Args>
Creator Of(Args... args)
{
    // The arguments are captured by value, because the creator stays in a static table long after
    // this call has returned. Each call of the creator makes a separate object, so no progress is
    // shared.
    return [=]() -> Ref<Achievement> { return Make<Kind>(args...); };
}

Creator When(AchievementCheck point, RunCondition::Condition condition)
{
    return Of<RunCondition>(point, std::move(condition));
}

Creator ClearGameByCharacter(int32_t characterID)
{
    return When(AchievementCheck::GameCleared, [=](const Player& p) {
        // A win on Difficulty::Zero does not count; any higher one does.
        return p.CharacterID == characterID && p.PlayerGameData.Difficulty > Difficulty::Zero;
    });
}

Creator ClearGameOnDifficulty(Difficulty difficulty)
{
    return When(AchievementCheck::GameCleared,
                [=](const Player& p) { return p.PlayerGameData.Difficulty == difficulty; });
}

Creator EndWithLevelInEndless(int32_t levelCount)
{
    return When(AchievementCheck::GameEnd,
                [=](const Player& p) { return p.EndlessMode && p.CurFinishedLevelCount() >= levelCount; });
}

} // namespace

Ref<Achievement> CreateAchievementKind(std::string_view script)
{
    using enum AchievementCheck;
    // Built on the first call and kept from then on. A name must match the script exactly, so a
    // changed spelling here cuts off the rows that use it. The limits in the conditions are strict
    // where they use `>`: BrainStorm needs four brains and Unflinching a MaxHP of 8.
    static const std::pair<std::string_view, Creator> Kinds[] = {
        {"Imprisonment", Of<Imprisonment>()},
        {"Pacifism", Of<Pacifism>()},
        {"Wingspan", When(BossKill, BuildConditions::Wingspan)},
        {"Heartquake", When(BossKill, [](const Player& p) { return p.HP == 1; })},

        {"Conquerer", Of<StatTotal>(DataStatType::MonsterKilled, 5000)},
        {"LastStand", Of<StatTotal>(DataStatType::MonsterKilled, 20000)},
        {"Slayer", Of<StatTotal>(DataStatType::MonsterKilled, 50000)},
        {"Overwhelming", Of<StatTotal>(DataStatType::LootCell, 2000)},

        {"BrainStorm", When(BattlePurchase, [](const Player& p) { return p.Brains.size() > 3; })},
        {"Unflinching", When(BattlePurchase, [](const Player& p) { return p.MaxHP > 7; })},
        {"Legendary", When(BattlePurchase, HasThreeMaxedPurchases)},

        {"General", When(NodeUpdated, BuildConditions::General)},
        {"Terminator", When(NodeUpdated, BuildConditions::Terminator)},
        {"Torment", When(NodeUpdated, BuildConditions::Torment)},
        {"SavageStrike", When(NodeUpdated, BuildConditions::SavageStrike)},
        {"Cavalry", When(NodeUpdated, BuildConditions::Cavalry)},

        {"Onewithnothing", When(GameCleared, [](const Player& p) { return p.Brains.size() == 1; })},
        {"Rookie", ClearGameByCharacter(1)},
        {"Wisdom", ClearGameByCharacter(2)},
        {"Photosynthesis", ClearGameByCharacter(3)},
        {"BulletTime", ClearGameByCharacter(4)},
        {"Leadership", ClearGameByCharacter(5)},
        {"Universe", ClearGameByCharacter(6)},
        {"Ruthless", ClearGameByCharacter(8)},
        {"Peace", ClearGameByCharacter(13)},
        {"Economist", ClearGameByCharacter(14)},
        {"Poverty", ClearGameByCharacter(15)},
        {"LightSpeed", ClearGameByCharacter(20)},
        {"BloodandSand", ClearGameByCharacter(23)},

        {"ResearchComplete", ClearGameOnDifficulty(Difficulty::One)},
        {"AdvancedResearch", ClearGameOnDifficulty(Difficulty::Two)},
        {"Transcendency", ClearGameOnDifficulty(Difficulty::Three)},
        {"UltimateResearch", ClearGameOnDifficulty(Difficulty::Four)},
        {"MasterReseacher", ClearGameOnDifficulty(Difficulty::Five)},

        {"Versatility", Of<ClearGameByDiffirentCharacter>(DataStatType::CharacterClearGame, 3)},
        {"MadScientist", Of<ClearGameByDiffirentCharacter>(DataStatType::CharacterClearGame, 10)},
        {"Masterpiece", Of<ClearGameByDiffirentCharacter>(DataStatType::CharacterClearGameDifficutlyFive, 3)},

        {"WheelofLife", EndWithLevelInEndless(25)},
        {"LongJourney", EndWithLevelInEndless(35)},
    };
    for (const auto& [name, create] : Kinds)
        if (name == script)
            return create();
    // An unknown script is not an error here; the caller has to handle the null.
    return nullptr;
}

} // namespace Velmora

#pragma once

#include "actors/Actor.h"
#include "framework/random/DRandom.h"
#include "progress/ChestType.h"
#include "progress/ItemType.h"
#include "progress/PlayerGameData.h"
#include "progress/PurchaseType.h"
#include "progress/daily/DailyChallengeContent.h"

#include <deque>

namespace Velmora {

class BrainNode;
class CharacterSkill;
class CsvCharacter;
class CsvLevel;
class CsvSkill;
class Potion;
class SkillNode;

// The player's character together with all that the run owns: currencies, generators, brains and organs, purchases,
// level progress and mode. It holds data and small primitives; the rules and events around them are PlayerManager's,
// and GameSaveData is its stored form.
class Player final : public Actor {
public:
    // An endless run counts as cleared from this many finished levels on.
    static constexpr int32_t EndlessBasicLevelCount = 15;
    static constexpr int32_t EndlessBossLevelPeriod = 5;
    static constexpr int32_t MaxCell = 99'999'999;
    // Both coordinates of a player who has not entered a room yet.
    static constexpr float FarAway = 2147483648.0f;

    // A skill or potion choice waiting to be shown.
    struct Reward {
        Reward() = default;
        explicit Reward(Velmora::ChestType chest) : Type(ItemType::Potion), ChestType(chest) {}

        ItemType Type = ItemType::Skill;
        Velmora::ChestType ChestType = Velmora::ChestType::Bronze;
    };

    // The current run's player. Throws outside a run.
    static Player& I();
    // The current run's player, or none.
    static Player* GetPlayer();
    // With none, strips the old player's skills and forgets it. A screen that outlives the run holds a Ref.
    static void SetPlayer(Player* player);
    // Forgets the player with its skills on, when the game shuts down and what they act on goes too.
    static void Forget();

    int32_t CharacterID = 0;
    Velmora::PlayerGameData PlayerGameData;
    Dravik::DRandom DRandom;       // offers, drops, loot and purchases
    Dravik::DRandom BattleDRandom; // critical hits, triggers, targets and the choice of level

    int32_t Shell = 0;                // absorbs damage before hit points do
    std::deque<float> TempShellQueue; // milliseconds left to each temporary shell, oldest first
    int32_t Exp = 0;                  // cumulative: levelling up does not spend it
    int32_t Cell = 0;
    int32_t StoredCell = 0;   // paid back alongside looted cells
    int32_t RemainedCell = 0; // dropped in this level and not yet looted
    int32_t TechPoint = 0;
    int32_t DoorKey = 0;
    OrderedMap<int32_t, int32_t> PurchasedData; // purchase id to times bought

    std::vector<Reward> Rewards;
    std::vector<Ref<Potion>> Potions;
    int32_t PotionCount = 0;
    OrderedMap<const CsvSkill*, OrderedMap<int32_t, float>> SkillPotionCacheDic;

    std::vector<Ref<BrainNode>> Brains;
    std::vector<Ref<SkillNode>> AllSkillNodes; // every node but the brains, connected or not
    std::vector<Ref<SkillNode>> SkillNodeInventory;
    std::vector<Ref<SkillNode>> SkillNodeComponentInventory; // heads of detached sub-trees
    std::vector<Ref<SkillNode>> LevelLooted;
    std::vector<Ref<SkillNode>> LevelRemained; // dropped in this level and not picked up
    // Connected and disconnected since the player's view last grew or shed its organs.
    std::vector<Ref<SkillNode>> ReMouldSkillNodeCacheAdd;
    std::vector<Ref<SkillNode>> ReMouldSkillNodeCacheRemove;
    int32_t LevelUpSkillNodeSelectChance = 0; // node choices still owed
    int32_t PassLevelSkillNodeSelectChance = 0;
    bool NewComponentTip = false; // the component inventory holds something not looked at yet

    std::vector<int32_t> talentSkills;
    std::vector<Ref<CharacterSkill>> CharacterTalentSkills;
    std::vector<Ref<CharacterSkill>> DailySkills;

    int32_t CurLevelID = 0;
    const CsvLevel* CurCsvLevel = nullptr; // none in a continued run until it enters a level
    int32_t CurLevelCount = 0;             // levels entered, so 1 in the first
    int32_t CurLevelRollCount = 0;         // rerolls since the last won battle
    bool CurLevelFinished = false;
    bool DeathRingEffecting = false;
    bool Cleared = false; // the last level was won
    bool SummaryPhase = false;

    bool EndlessMode = false;
    int32_t CurEndlessLevelID = -1;
    std::optional<Dravik::DRandom> EndlessLevelDrand; // in endless runs
    std::optional<Dravik::DRandom> EndlessEnemyDrand; // during an endless level

    bool FunMode = false;
    std::optional<std::vector<int32_t>> FunModeBannedOrgans;

    bool DailyChallenge = false;
    std::optional<Velmora::DailyChallengeContent> DailyChallengeContent;

    // Developer switches.
    bool GodMode = false;
    bool DamageInfinity = false;
    bool Damage1 = false;

    // The row of CharacterID. Throws when there is none.
    const CsvCharacter& Character() const;

    // Creates and activates the character's talents, unless they exist already.
    void SetTalent();
    // In a daily challenge, creates and activates the day's blessing and curse.
    void SetDailySkill();
    // Gives a new run its first brain, with the character's starting organs in a chain below it.
    void SetInitSkillNodes();
    // Has every node work out its warnings again.
    void RefreshAbnormal();

    // These add to and remove from the inventories, and tell the event hub.
    void GetSkillNodeInventory(SkillNode& node);
    void RemoveSkillNodeInventory(SkillNode& node);
    void GetSkillNodeComponentInventory(SkillNode& head);
    void RemoveSkillNodeComponentInventory(SkillNode& head);
    void AddReMouldSkillNode(SkillNode& node);
    void RemoveRemouldSkillNode(SkillNode& node);

    // Bare arithmetic, with no scaling and no events.
    void AddCell(int32_t num);
    void CostCell(int32_t num) { Cell -= num; }
    void AddRemainedCell(int32_t num);
    void LootCell(int32_t num);
    void AddStoredCell(int32_t num);
    void CostStoredCell(int32_t num) { StoredCell -= num; }
    void AddTechPoint(int32_t num);
    void CostTechPoint(int32_t num) { TechPoint -= num; }
    int32_t TempShell() const { return static_cast<int32_t>(TempShellQueue.size()); }

    void PurchaseInShop(int32_t id);
    int32_t GetPurchasedCount(int32_t id) const;
    // What the first bought id of that type adds up to; rates are in ten-thousandths.
    int32_t GetPurchasedValue(PurchaseType type) const;

    void EnterLevel(const CsvLevel& csv, bool newLevel);
    void EnterEndlessLevel(const CsvLevel& csv, bool newLevel);
    void FinishLevel(bool win);
    int32_t CurFinishedLevelCount() const { return CurLevelCount - 1 + (CurLevelFinished ? 1 : 0); }
    // Whether the run counts as a clear: won to its end, or endless and far enough.
    bool CountsAsCleared() const;
    // Cells that each reroll costs extra on the hard difficulties.
    int32_t GetCurLevelDifficutyRollCostAdd() const;

    // The capacity of that brain, never negative.
    int32_t GetBrainNodeLimit(BrainNode& brain) const;
    // The cells that the nodes of LevelRemained are worth.
    int32_t GetRemainedTransCell() const;
    int32_t CalculateDailyChallengeScore() const;

protected:
    void Sync() override;
};

} // namespace Velmora

#pragma once

#include "framework/core/Component.h"
#include "framework/geometry/Dir.h"
#include "progress/ChestType.h"
#include "shell/Prelude.h"
#include "shell/Updates.h"

namespace Velmora {

class Achievement;
class Actor;
class BrainNode;
class CsvLevel;
class MapActorSkill;
class Player;
class Potion;
class SkillNode;

// The rules of the run's economy: cells, node offers and their rerolls, the shop, shells, experience, and what the
// start and the end of a battle do to them. It keeps nothing of the run; what takes no player works on the current one.
//
// An action that the player cannot take changes nothing, returns false and gives a reason for the screen to show.
class PlayerManager final : public Component, public IUpdate {
public:
    using Nodes = std::vector<Ref<SkillNode>>;
    using Skills = std::vector<Ref<MapActorSkill>>;
    using Potions = std::vector<Ref<Potion>>;

    static constexpr const char* LackOfCell = "lackofcell";
    static constexpr const char* MaxCount = "maxcount";
    static constexpr int32_t DoorKeyItemID = 9201;

    static PlayerManager& I();
    static Player* Me();

    void Init() override;
    void Close() override;
    void OnUpdate(float deltaTime) override;

    // Cells and keys

    // Scales the gain by the bought cell bonus.
    void AddCell(Player& p, int32_t num);
    bool CostCell(Player& p, int32_t num);
    void AddRemainedCell(Player& p, int32_t num);
    // Dropped cells were picked up: they may double, and draw as many stored cells along.
    void LootCell(Player& p, int32_t loot);
    void AddStoredCell(Player& p, int32_t num);
    void CostStoredCell(Player& p, int32_t num);
    void GetDoorKey(int32_t num);
    bool ConsumeDoorKey(int32_t num);
    void AddTechPoint(int32_t num);
    void CostTechPoint(int32_t num);

    // Node offers. After a successful reroll the caller raises Player::CurLevelRollCount.

    void AddUpgradeReward();
    void AddBattleEndReward();
    // Offers the next choice that is owed, those for passing a level first.
    void ProvideSkillNodeRewardRemainds();
    int32_t GetRerollLevelUpRewardCost() const { return RerollCost(); }
    int32_t GetRerollPassLevelSkillNodeCost() const { return RerollCost(); }
    int32_t GetRerollPurchaseSkillNodeCost() const { return RerollCost(); }
    bool RerollLevelUpReward(Nodes& nodes, std::string& reason);
    bool RerollPassLevelReward(Nodes& nodes, std::string& reason);
    bool RerollPurchaseSkillNode(Nodes& nodes, std::string& reason);
    void SelectLevelUpReward(SkillNode& node);
    void SelectPassLevelReward(SkillNode& node);
    void SelectPurchaseSkillNode(SkillNode& node);

    // The shop

    int32_t GetPurchaseCost(const Player& p, int32_t id) const;
    bool PurchaseInShop(Player& p, int32_t id, std::string& reason);
    // Repeats what the purchases (id to count) of a continued run did to its actor.
    void RecoverPurchase(Player& p, const OrderedMap<int32_t, int32_t>& data);
    // In ten-thousandths.
    int32_t GetPurchasedDamageIncrease() const;
    int32_t GetPurchasedCritDamageIncrease() const;
    int32_t GetPurchasedMoveSpeedIncrease() const;
    int32_t GetPurchaseDamageEfficiencyIncrease() const;

    // Levels and battles

    void StartMapLevel(const CsvLevel& csv, bool newLevel);
    void StartMapEndlessLevel(const CsvLevel& csv, bool newLevel);
    void FinishMapLevel(bool win);
    void OnBattleStarWithLevel();
    void OnBattleEndWithLevel(bool win);

    // Shells and experience. Times are in milliseconds.

    void AddShell(int32_t shell);
    void LoseShell(int32_t shell);
    void AddTempShell(int32_t shell, float last);
    void LoseTempShell(int32_t shell);
    void TempShellCountdown(float time);
    void GetExp(int32_t num);
    bool CheckLevelMax() const;
    void CheckLvUp();
    void LevelUP();

    // Input, facing and equipment

    bool DirMove(Vector2 start, Vector2 dir);
    void NormalAttackInput(Actor& actor);
    void SpecialAttackInput(Actor& actor);
    void DodgeRollInput(Actor& actor);
    void SetPlayerDir(Dir dir);
    void FaceToTarget(const Player& p, const Actor& target);
    void OnUpdatePos(float x, float y);
    void EquipEmitter(int32_t tid);
    void EquipProjetile(int32_t tid);

    // Potions, and the skill and potion choices queued in Player::Rewards

    void AddPotion(Potion& potion);
    void RemoveAllPotions();
    void StartGetReward();
    void OnEndGetReward();
    void GetUpgradeReward();
    int32_t GetUpgradeRewardSkillId(int32_t id) const;
    void GetChestPotionReward(ChestType chest);
    Skills RandomInitialSkill();
    bool RerollInitialSkill(Skills& skills);
    bool RerollSkill(Skills& skills);
    bool RerollPotion(ChestType chest, Potions& potions);
    bool RerollSkillValid() const;
    bool RerollChestValid(ChestType chest) const;

    // The tuning of those choices. The game rewards with organs instead, so they are free, empty and worth nothing.
    int32_t RerollSkillCost() const { return 0; }
    int32_t RerollChestCost(ChestType) const { return 0; }
    int32_t InitialSkillNum() const { return 0; }
    int32_t UpgradeSkillRewardNum() const { return 0; }
    int32_t ChestPotionRewardNum() const { return 0; }
    int32_t BronzeChestDropProbability() const { return 0; }
    int32_t GiveUpSkillReward() const { return 0; }
    int32_t GiveUpBronzeReward() const { return 0; }
    int32_t GiveUpSilverReward() const { return 0; }
    int32_t GiveUpGoldReward() const { return 0; }
    int32_t CalculateAddTechPointNum(int32_t v) const { return v; }

private:
    int32_t RerollCost() const;
    bool Reroll(int32_t count, Nodes& nodes, std::string& reason);
    void SelectOwedReward(int32_t& chances, SkillNode& node);
    Skills CreateRewardSkills(const std::vector<int32_t>& ids) const;

    void BattleStartAddCellByCellManagement();
    void BattleStartLostCellByCellErase();
    void BattleEndFullHpRemoveShell();
    void BattleEndAutoRecycleSkillNode();
    void BattleEndStoreRemainedCell();
    void BattleEndGainCellByBattleTime();
    void ClearRollCount();

    void OnConnectToBrain(Actor* actor, SkillNode& node);
    void OnDisconnectFromBrain(Actor* actor, SkillNode& node, BrainNode* brain);
    void OnFinishAchievement(Achievement& achievement);

    std::vector<Vector2> m_stepPath;
};

} // namespace Velmora

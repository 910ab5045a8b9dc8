#pragma once

#include "actors/MonsterType.h"
#include "framework/core/Component.h"
#include "progress/ChestType.h"
#include "shell/Prelude.h"

namespace Velmora {

class Player;
class SkillNode;

// Makes the rolls that shape a run: its game type, the nodes on offer, drops, and chest and item choices. Every draw
// comes from the player's run generator in a fixed order, so a run depends only on its seed and on what happens in it,
// and a continued run goes on as if it had never stopped. Some draws are made even when their result is not needed.
class RandomManager final : public Component {
public:
    static constexpr int32_t LevelUpSkillNodeNum = 3;
    static constexpr int32_t PurchaseSkillNodeNum = 3;
    // Up to this level, the organs that the character rejects are not offered.
    static constexpr int32_t RejectLevel = 3;

    struct ChestReward {
        std::vector<int32_t> potions;
        ChestType chest = ChestType::Bronze;
        int32_t cells = 0;
        int32_t giveUp = 0; // cells for declining
    };

    static RandomManager& I();

    void Init() override;

    // Rolls the game type of a new run. Two punishing runs never follow each other.
    void RandomGameType(Player& p);

    // How many nodes one offer holds.
    int32_t GetLevelUpSkillNodeNum() const;
    int32_t GetPurchaseSkillNodeNum() const;
    // New nodes to choose from, `rarityUP` steps rarer than usual. Empty while the game type is unknown.
    std::vector<Ref<SkillNode>> GetRandomSkillNode(Player& p, int32_t num, int32_t rarityUP);

    // Whether a dying enemy of that type drops a node, or a chest.
    bool CheckSkillNodeDrop(Player& p, MonsterType type);
    bool CheckChestDrop(Player& p, MonsterType type, ChestType& chest);

    // Skill and potion ids.
    std::vector<int32_t> RandomSkill(Player& p, int32_t num);
    std::vector<int32_t> RandomPotion(Player& p, int32_t num);
    std::vector<int32_t> RandomInitialSkill(Player& p);
    std::vector<int32_t> RandomPotionInChest(Player& p, ChestType chest);
    ChestReward RandomChestReward(Player& p, ChestType chest);
    int32_t RandomGainCellOnChest(Player& p, ChestType chest);
};

} // namespace Velmora

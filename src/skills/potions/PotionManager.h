#pragma once

#include "framework/core/Component.h"
#include "shell/Prelude.h"

namespace Velmora {

class BattleManager;
class PlayerManager;

// Gives the player potions, and drops the modifier sums that they make stale.
class PotionManager final : public Component {
public:
    static inline PotionManager* Instance = nullptr;

    ~PotionManager() override;

    void Init() override;

    // Adds the potion, or stacks it on the one that the player has. False when it can do neither.
    bool AddPotion(int32_t id);
    void OnUpdate(float deltaTime);
    void OnBattleEndWithLevel(bool win);

private:
    Weak<PlayerManager> PM;
    Weak<BattleManager> BM;
};

} // namespace Velmora

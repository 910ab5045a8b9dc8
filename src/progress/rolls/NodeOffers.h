#pragma once

#include "shell/Prelude.h"

// The nodes that a level-up, a passed level or the shop offers. Each offer draws an organ, a rarity, the bought rarity
// bonus, a node of that organ and the node's seed, in this order; the finished set is shuffled.
namespace Velmora {

class Player;
class SkillNode;

namespace NodeOffers {

// Leans towards organs that the player lacks and can connect, and follows the game type. A daily challenge may offer
// locked organs too. Empty while the game type is unknown.
std::vector<Ref<SkillNode>> GetRandomSkillNodeStandard(Player& p, int32_t num, int32_t rarityUP);

// Every unlocked organ that is not banned, whatever the level and difficulty.
std::vector<Ref<SkillNode>> GetRandomSkillNodeFunMode(Player& p, int32_t num, int32_t rarityUP);

} // namespace NodeOffers

} // namespace Velmora

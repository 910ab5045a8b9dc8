#pragma once

#include "data/csv/CsvDic.h"
#include "shell/Prelude.h"

// Skill and potion choices. Items belong to families (ryuus), and the game type decides how hard a run is steered
// towards the core items of the families that it was assigned.
namespace Velmora {

class CsvWeightItem;
class Player;

namespace ItemRolls {

using Table = CsvDic<int32_t, CsvWeightItem>;

// Up to `num` different ids, shuffled; 0 is an empty place. `levelSeconds` is how long the level has run. Throws for
// an unknown game type.
std::vector<int32_t> RandomItem(Player& p, const Table& table, int32_t num, float levelSeconds);

// For developers: empty places only, with the draws of the shuffle.
std::vector<int32_t> RandomItemCheat(Player& p, int32_t num);

} // namespace ItemRolls

} // namespace Velmora

#pragma once

#include "check/Content.h"

namespace Velmora::Check {

// The levels of a difficulty from that first one to the end, or to where the chain breaks or comes round.
std::vector<const Row*> LevelChain(Content& content, int32_t first);
// The names of a level's formations.
std::vector<std::string> FormationsOf(const Row& level);
// The Actor ids in a formation; none when it does not exist.
std::vector<int32_t> MembersOf(const std::string& formation);

} // namespace Velmora::Check

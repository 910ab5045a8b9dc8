#pragma once

namespace Velmora {

class ObjPoolManager;

// The list of the game-wide pools. Those that fill themselves with scene objects need the effect root to exist.
void AddGamePools(ObjPoolManager& manager);

} // namespace Velmora

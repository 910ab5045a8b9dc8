#pragma once

namespace Velmora {

class Player;

// What the achievements about the player's organs ask of them. A node counts only while it hangs below a brain.
namespace BuildConditions {

// Three summoners, on any brains.
bool General(const Player& p);
// Ten nodes on one brain.
bool Terminator(const Player& p);
// A debuff and a damage over time on one brain.
bool Torment(const Player& p);
// Four brains that each have a melee organ.
bool SavageStrike(const Player& p);
// Three rays on one brain.
bool Cavalry(const Player& p);
// The player is under a buff from a buff organ.
bool Wingspan(const Player& p);

} // namespace BuildConditions

} // namespace Velmora

#pragma once

#include "shell/Prelude.h"

namespace Velmora {
class Player;
class SkillNode;
} // namespace Velmora

namespace Drive {

// A copy of a graph's shape, in which the bot tries organs out before it touches the real one. Its estimates are a
// player's rules of thumb, not the game's rules.
struct Draft {
    Velmora::SkillNode* node = nullptr; // none for an empty slot
    std::vector<Draft> slots;

    // With all that hangs below the node.
    static Draft Of(Velmora::SkillNode& node);
    // How near an enemy the player must be for the organs on the brains to hit it, in world units.
    static float ReachOf(const Velmora::Player& player);

    // These are asked of a brain's draft. The worth is about the damage that it deals to a crowd in a second.
    float Worth() const;
    int Load() const;
};

} // namespace Drive

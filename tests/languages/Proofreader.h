#pragma once

#include "shell/Prelude.h"

namespace Velmora {

// What keeps a player from reading the texts of a screen as it is laid out now: for each fault, the node and what is
// wrong with it, and the text. Texts that are scrolled out of view count too.
std::vector<std::pair<std::string, std::string>> Proofread(SceneObject& screen);

} // namespace Velmora

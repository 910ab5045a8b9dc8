#pragma once

#include <string>
#include <vector>

namespace Bake {

// Runs a program from the search path, without a shell, and returns all that it printed. Throws with that text, after
// `where`, when the program is missing or fails.
std::string RunProgram(const std::vector<std::string>& command, const std::string& where);

} // namespace Bake

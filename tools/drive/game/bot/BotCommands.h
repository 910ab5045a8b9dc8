#pragma once

#include <iosfwd>

namespace Drive {

class Script;
class Session;

// Adds play-level and play-run. The game must have booted.
void AddBotCommands(Script& script, Session& session, std::ostream& output);

} // namespace Drive

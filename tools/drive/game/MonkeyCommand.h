#pragma once

namespace Drive {

class Script;
class Session;

// Adds `monkey N`: N random gestures, after which taps alone must lead to the title or into a running battle.
void AddMonkeyCommand(Script& script, Session& session);

} // namespace Drive

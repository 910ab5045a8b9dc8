#pragma once

#include "drive/Session.h"
#include "drive/TimeServer.h"

namespace Drive {

// The real game under a session. It gets the time from a server of its own on loopback and sends no reports, whatever
// the settings in its data folder say.
class GameSession {
public:
    explicit GameSession(const SessionOptions& options);

    Session& Get() { return m_session; }

private:
    TimeServer m_timeServer;
    Session m_session;
};

} // namespace Drive

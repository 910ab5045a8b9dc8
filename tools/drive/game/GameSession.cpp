/*
 * Boots the game inside a session; the time server is declared before it, so its address is known
 * at the start and it outlives the session.
 */
#include "drive/game/GameSession.h"

#include "app/Boot.h"
#include "app/Settings.h"
#include "engine/app/Application.h"

namespace Drive {
namespace {

void StartGame(const std::string& timeServer)
{
    Velmora::Settings& settings = Velmora::Settings::I();
    // Keeps the default number of entries, each naming the same server.
    settings.timeServers.assign(Velmora::Settings().timeServers.size(), timeServer);
    settings.reportServers.clear();
    Velmora::Boot(Engine::Application::I().DataFolder());
}

} // namespace

GameSession::GameSession(const SessionOptions& options)
    : m_session(
          options, [this] { StartGame(m_timeServer.Address()); }, Velmora::Shutdown)
{
}

} // namespace Drive

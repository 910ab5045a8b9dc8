/*
 * Fills the pool table during initialisation through AddGamePools and logs the pools that could
 * not be made.
 */
#include "shell/ObjPoolManager.h"

#include "engine/scene/Scene.h"
#include "shell/startup/GamePools.h"

namespace Velmora {

void ObjPoolManager::Init()
{
    Component::Init();
    AddGamePools(*this);
}

// Returns normally, so the remaining pools are still created.
void ObjPoolManager::ReportFailure(const std::string& name, const std::exception& reason)
{
    Log::Info("Create pool fail. Current scene:{}. This error can be ignored in a scene that is not Battle",
              Scene::I().Name());
    Log::Info("{}: {}", name, reason.what());
}

} // namespace Velmora

/*
 * Drives the game's callbacks through four lists; the registration methods merely forward to them.
 * RunFrame walks the persistent list and then the updates, RunAfterFrame the late updates and then
 * the managers in GameCore, and RunFixedStep the fixed updates. The flag set by SetTimeFreeze
 * holds back everything but the persistent list.
 */
#include "shell/GameDriver.h"

#include "shell/EventHub.h"
#include "shell/GameCore.h"

namespace Velmora {

void GameDriver::RegUpdate(IUpdate& obj, bool add)
{
    IUpdates.Register(obj, add);
}

void GameDriver::RegUpdateReading(IUpdate& obj, const void* alsoRead, uint8_t callbackLines)
{
    IUpdates.Register(obj, true, alsoRead, callbackLines);
}

void GameDriver::RegUpdateAskingAhead(IUpdate& obj, UpdateList<IUpdate>::AskAhead askAhead)
{
    IUpdates.RegisterAskingAhead(obj, askAhead);
}

void GameDriver::UnregSoleUpdate(IUpdate& obj)
{
    IUpdates.RemoveSole(obj);
}

void GameDriver::RegPersistentUpdate(IPersistentUpdate& obj, bool add)
{
    IPersistentUpdates.Register(obj, add);
}

void GameDriver::RegLateUpdate(ILateUpdate& obj, bool add)
{
    ILateUpdates.Register(obj, add);
}

void GameDriver::RegFixedUpdate(IFixedUpdate& obj, bool add)
{
    IFixedUpdates.Register(obj, add);
}

void GameDriver::RegFixedUpdateAskingAhead(IFixedUpdate& obj, UpdateList<IFixedUpdate>::AskAhead askAhead)
{
    IFixedUpdates.RegisterAskingAhead(obj, askAhead);
}

void GameDriver::SetTimeFreeze(bool freeze)
{
    // Set before the raise, so a handler that asks TimeFreeze() gets the new value.
    m_timeFreeze = freeze;
    EventHub::I().NotifyGameFreeze(freeze);
}

void GameDriver::RunFrame(float deltaTime)
{
    IPersistentUpdates.Walk([deltaTime](IPersistentUpdate& entry) { entry.OnPersistentUpdate(deltaTime); });
    // Tested after the persistent walk: a persistent callback that freezes the game stops this
    // very frame's updates, and FrameCount stays put.
    if (m_timeFreeze)
        return;
    FrameCount = WrapAdd(FrameCount, 1);
    IUpdates.Walk([deltaTime](IUpdate& entry) { entry.OnUpdate(deltaTime); });
}

void GameDriver::RunAfterFrame(float fixedDeltaTime)
{
    if (m_timeFreeze)
        return;
    ILateUpdates.Walk([](ILateUpdate& entry) { entry.OnLateUpdate(); });
    // In single precision: as a double, 0.02f is a little short of 20 ms.
    GameCore::I().RunOneFrame(ToInt(fixedDeltaTime * 1000.0f));
}

void GameDriver::RunFixedStep()
{
    if (!m_timeFreeze)
        IFixedUpdates.Walk([](IFixedUpdate& entry) { entry.OnFixedUpdate(); });
}

} // namespace Velmora

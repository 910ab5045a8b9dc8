/*
 * Brings the game up in stages and then relays the engine's callbacks. OnCreate initialises the
 * services, OnStart requests the assets and starts a routine, and that routine opens the login
 * screen. Preloading and waiting meet in m_Loaded, which has to reach the total that StartPreload
 * returned.
 */
#include "shell/startup/GameEntry.h"

#include "data/assets/AssetManager.h"
#include "engine/assets/AssetStore.h"
#include "progress/diagnostics/BugReporter.h"
#include "screens/start/UILoading.h"
#include "screens/start/UILogInGame.h"
#include "screens/start/UIStartAni.h"
#include "shell/AnimationStateEventHub.h"
#include "shell/EventHub.h"
#include "shell/GameCore.h"
#include "shell/GameDriver.h"
#include "shell/timing/TimerUtils.h"
#include "skills/SkillSystem.h"
#include "ui/UIManager.h"

namespace Velmora {

void GameEntry::Bind(Fields& fields)
{
    Behaviour::Bind(fields);
    fields.Required("GeneralCanvasTrans", GeneralCanvasTrans);
    fields.Required("TipCanvasTrans", TipCanvasTrans);
}

void GameEntry::OnCreate()
{
    TimerUtils::Regist();
    UIManager::I().Init(*GeneralCanvasTrans, *TipCanvasTrans);
    GameCore::I().Init();
    EventHub::I().NotifyClientStarted();
    SkillSystem::I().Init();
    AnimationStateEventHub::I().Init();
}

void GameEntry::OnStart()
{
    AssetManager::LoadUIPrefabs("UIStartGame", false, nullptr);
    AssetManager::LoadUIPrefabs("UILoading", false, nullptr);
    Require(UIManager::I().ShowUIContent<UIStartAni>("UIStartAni", UILayerType::General)).ShowUI();
    // The argument is evaluated first, so the preload requests have been made before the routine
    // begins to wait.
    StartRoutine(WaitLoadEnd(StartPreload()));
}

// Skipped keys count as reported, which keeps the total simple: of 10 keys with 3 localised, 3 are
// counted at once and 7 callbacks bring m_Loaded to the returned 10.
int GameEntry::StartPreload()
{
    const std::vector<std::string> keys = AssetStore::I().KeysWithLabel("Preload");
    for (const std::string& key : keys) {
        // Localised assets are loaded when a language is chosen.
        if (key.starts_with("Assets/Localize/")) {
            ++m_Loaded;
            continue;
        }
        // The captured Ref keeps this object alive until the callback is dropped, however late the
        // asset reports.
        AssetManager::Preload(key, [self = Ref<GameEntry>(this)](Asset*) { ++self->m_Loaded; });
    }
    return SizeOf(keys);
}

Routine GameEntry::WaitLoadEnd(int expected)
{
    // The minimum time comes before the check: assets ready after 3 seconds still wait for the
    // full 8, while slower ones extend the wait frame by frame. The comparison is exact, so each
    // key must report once.
    co_await WaitSeconds(StartWaitSeconds);
    while (m_Loaded != expected)
        co_await NextFrame();

    UIManager& screens = UIManager::I();
    screens.HideUIContent<UIStartAni>();
    screens.HideUIContent<UILoading>();
    Require(screens.ShowUIContent<UILogInGame>("UILoginGame", UILayerType::General)).LogIn(true);
}

void GameEntry::OnFrame()
{
    GameDriver::I().RunFrame(Time::Delta());
}

void GameEntry::OnAfterFrame()
{
    GameDriver::I().RunAfterFrame(Time::FixedStep);
}

void GameEntry::OnFixedStep()
{
    GameDriver::I().RunFixedStep();
}

void GameEntry::OnFocus(bool focus)
{
    EventHub::I().NotifyApplicationFocus(focus);
}

void GameEntry::OnQuit()
{
    // The save comes first: a player or a system that ends the game during the waits loses nothing.
    GameDriver::I().SaveAllData();
    // Running out of time only logs a warning; quitting then goes on to the bug reporter.
    if (!GameDriver::I().WaitForSaves(QuitWaitSeconds))
        Log::Warning("Quitting before the save was uploaded; it is kept on this device");
    BugReporter::FinishSending();
}

} // namespace Velmora

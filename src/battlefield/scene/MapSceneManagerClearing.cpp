/*
 * Ends a battle in steps: the field is cleared, the departing views and effects are waited for,
 * and the room is closed. A regular or training end passes through ClearScene and a coroutine that
 * asks CheckSceneClearEnd once a frame, while a manual stop skips the waiting. Both meet in
 * AllActorClearEnd. MapMode and Win, stored beforehand, then decide between the lift and closing
 * at once.
 */
#include "battlefield/MapSceneManager.h"

#include "actors/ActorManager.h"
#include "actors/view/ActorObj.h"
#include "battlefield/LevelManager.h"
#include "battlefield/LevelTransAni.h"
#include "battlefield/MapScene.h"
#include "engine/scene/Time.h"
#include "progress/Player.h"
#include "progress/PlayerManager.h"
#include "screens/lobby/UILobby.h"
#include "shell/EventHub.h"
#include "skills/MapActorFuncs.h"
#include "skills/SkillFactory.h"
#include "ui/UIManager.h"

namespace Velmora {

// From the end of a battle to the hand-over.

void MapSceneManager::OnBattleStart(MapRoomData& /*room*/)
{
    CurMapScene->BattleEnd = false;
    Win = false;
}

void MapSceneManager::OnBattleEnd(bool win)
{
    if (!CurMapScene || CurMapScene->BattleEnd) {
        Log::Info("error at OnBattleEnd clearscene CurMapScene = null {}", CurMapScene ? "False" : "True");
        return;
    }
    Win = win;
    // Only a loss clears the player along with the others. After a win the player stays until
    // AfterLiftLeft.
    ClearScene(!win);
}

void MapSceneManager::OnBattleEndWithTrain()
{
    // Leaving twice must not call the lift twice.
    if (CurMapScene && !CurMapScene->BattleEnd)
        ClearScene(false);
}

void MapSceneManager::OnManuallyStopBattle()
{
    DirectClearCurScene();
}

void MapSceneManager::ClearScene(bool containPlayer)
{
    MapScene& scene = *CurMapScene;
    scene.BattleEnd = true;
    EventHub::I().NotifyOnClearBattleEffect();
    // Copied from the room because AfterLiftLeft still needs it after CloseCurrent has reset
    // CurMapScene.
    MapMode = scene.MapRoomData->MapMode;
    scene.ClearMapSkillAndEffect();
    ClearActors(containPlayer, false);
    if (containPlayer && LevelManager::I().GameEnd())
        ActorManager::I().ClearAllSkills(Player::I());
}

void MapSceneManager::DirectClearCurScene()
{
    if (!CurMapScene || !CurMapScene->Owner().IsActiveInHierarchy())
        return;
    // BattleEnd is set but not asked for, so a stop also works while a regular clearing is
    // waiting. ClearActors then ends that wait.
    CurMapScene->BattleEnd = true;
    MapMode = CurMapScene->MapRoomData->MapMode;
    LevelTransAni::Cancel();
    EventHub::I().NotifyOnClearBattleEffect();
    ClearActors(false, true);
}

void MapSceneManager::ClearActors(bool containPlayer, bool noAni)
{
    if (!CurMapScene)
        return;
    // The flag and the zeroed times come before Clear: AddEffectWaitTime is ignored without the
    // flag, and zeroing later would lose what was asked for during the removals.
    OnClearScene = true;
    EffectWaitTime = 0;
    m_viewWaitTime = 0;
    CurMapScene->Clear(containPlayer, noAni);
    // An earlier wait must not go on, or AllActorClearEnd would be reached twice.
    StopRoutine(WaitClearCoroutine);
    if (noAni)
        AllActorClearEnd(true);
    else
        WaitClearCoroutine = StartRoutine(WaitSceneClearEnd());
}

void MapSceneManager::AddEffectWaitTime(float lenth)
{
    // Waits overlap and do not add up: requests of 2 and 1.5 seconds give 2.
    if (OnClearScene)
        EffectWaitTime = std::max(EffectWaitTime, lenth);
}

Routine MapSceneManager::WaitSceneClearEnd()
{
    // Never in the same frame: the rest of the battle-end events, and the hit that caused them, still need the room.
    do
        co_await NextFrame();
    while (!CheckSceneClearEnd());
    AllActorClearEnd(false);
}

bool MapSceneManager::CheckSceneClearEnd()
{
    // The time for the views runs from the start of the clearing, also while effects hold it up.
    // With EffectWaitTime 1 and frames of 0.25 seconds, the fourth check is the first to look at
    // the views, and m_viewWaitTime is then already 1.
    m_viewWaitTime += Time::Delta();
    EffectWaitTime = std::max(EffectWaitTime - Time::Delta(), 0.0f);
    if (EffectWaitTime > 0)
        return false;
    for (const Ref<ActorObj>& view : RemoveActorCache) {
        // An inactive view counts as gone. One active view is enough to wait for another frame.
        if (!view->active)
            continue;
        if (m_viewWaitTime < MaxClearWait)
            return false;
        Log::Error("the view {} did not finish its removal in {} seconds", view->Owner().name, MaxClearWait);
        // A view that never finishes is released by force, so that it cannot hold up the hand-over
        // for good.
        view->ReleaseActorObj();
    }
    return true;
}

void MapSceneManager::AllActorClearEnd(bool noAninoEvent)
{
    RemoveActorCache.Clear();
    WaitClearCoroutine.Reset();
    EventHub& hub = EventHub::I();
    if (noAninoEvent) {
        // ClearActors was told to spare the player, who is removed here while the room is still
        // current.
        ActorManager::I().RemoveActor(Player::I(), "noani");
        CloseCurrent();
        RecoverPlayer();
        OnClearScene = false;
        hub.NotifyOnStopAllSE();
        return;
    }

    if (MapMode == MapMode::Normal)
        hub.NotifyOnStopAllSE();
    // After a loss the player has been cleared with the rest, so the room can close at once. A win
    // or a training end shows the lift first and closes the room in AfterLiftLeft.
    if (MapMode == MapMode::Normal && !Win) {
        CloseCurrent();
        hub.NotifyOnSceneClearEnd(false);
    } else {
        LevelTransAni::I().ShowOpenAni([self = Weak(this)] { self->AfterLiftLeft(); });
    }
    OnClearScene = false;
}

void MapSceneManager::AfterLiftLeft()
{
    ActorManager::I().RemoveActor(Player::I(), "noani");
    CloseCurrent();
    if (MapMode == MapMode::Train) {
        EventHub::I().NotifyOnStopAllSE();
        RecoverPlayer();
        Require(UIManager::I().ShowUIContent<UILobby>("UILobby", UILayerType::General)).ShowUI();
        return;
    }
    // The player is restored before the event goes out, so its listeners see the restored state.
    // At the end of the game this is left out.
    if (!LevelManager::I().GameEnd())
        RecoverPlayer();
    EventHub::I().NotifyOnSceneClearEnd(Win);
}

void MapSceneManager::RecoverPlayer()
{
    Player& player = Player::I();
    player.SetPos(PlayerOrlPos);
    ActorManager::I().ForceAddHp(player, player.MaxHP, false);
    PlayerManager::I().LoseShell(player.Shell);
    player.State = ActorState::Alive;
    player.SetTalent();
    player.SetDailySkill();
    const Ref<Skill> skill = SkillFactory::I().CreateMapFuncSkill("CollisionDamageFuncs", player);
    // If the skill cannot be made or is no MapActorFuncs, the player goes on without it.
    if (auto* func = skill ? skill->As<MapActorFuncs>() : nullptr)
        player.AddActorMapFuncs(*func);
}

} // namespace Velmora

/*
 * Plays the lift's two sequences and hands the player's view over to them. Each one starts in
 * Begin, walks the view to the camera's centre if it is not there yet, and then enters its clip.
 * "close" ends in CloseEnd, which frees the player; "open" ends in OpenEnd, which leaves the lift
 * up and the player held for the next "close". The ends reach the code as animator state exits
 * and, for "open", also as a clip event.
 */
#include "battlefield/LevelTransAni.h"

#include "actors/animation/AnimatorStateBehaviour.h"
#include "actors/view/ActorObj.h"
#include "battlefield/Camera2D.h"
#include "battlefield/MapScene.h"
#include "battlefield/MapSceneManager.h"
#include "data/assets/AssetManager.h"
#include "engine/animation/Animator.h"
#include "engine/scene/Time.h"
#include "progress/Player.h"
#include "shell/input/PlayerController.h"
#include "ui/audio/SoundManager.h"

namespace Velmora {

namespace {

// World units from the camera's centre at which the player has reached the lift.
constexpr float ArrivalDistance = 0.5f;

// The clips' events that only play a sound.
constexpr std::array<std::pair<std::string_view, const char*>, 6> StepSounds{{
    {"ElevatorDownSE", "elevatordooropen"},
    {"ElevatorOpenSE", "elevatordooropen"},
    {"ElevatorOpen", "elevatordooropen"},
    {"ElevatorCloseSE", "elevatordoorclose"},
    {"ElevatorArrive", "elevatordown"},
    {"ElevatorMoveSE", "elevatormove"},
}};

// The callback is emptied before it runs. A second end signal then finds nothing to call, and a
// callback that stores a new one does not have it wiped afterwards.
void RunOnce(LevelTransAni::Action& callback)
{
    if (const LevelTransAni::Action action = std::exchange(callback, nullptr))
        action();
}

ActorObj& PlayerView()
{
    return Require(MapSceneManager::CurMapScene->PlayerObj);
}

Vector2 CameraCenter()
{
    return Camera2D::I().Owner().Position();
}

} // namespace

LevelTransAni& LevelTransAni::I()
{
    if (!i)
        i = Require(AssetManager::LoadLevelAniSync(true, MapSceneManager::I().LevelTransCanvas));
    return *i;
}

// The callbacks are dropped before the lift is put away, so an end signalled meanwhile has nothing
// to run.
void LevelTransAni::Cancel()
{
    if (!i)
        return;
    i->Action_EndOpenAni = nullptr;
    i->Action_EndShowCloseAni = nullptr;
    i->Owner().SetActive(false);
}

void LevelTransAni::Bind(Fields& fields)
{
    fields.Required("Animator", Animator);
    fields.Required("MoveTrans", MoveTrans);
    fields.Required("ObjCanvans1", ObjCanvans1);
}

void LevelTransAni::OnCreate()
{
    const auto onExit = [this](const AnimatorStateInfo& state, int) {
        if (state.IsName("open"))
            OpenEnd();
        else if (state.IsName("close"))
            CloseEnd();
    };
    AnimatorStateBehaviour::Regist(*Animator, AnimatorStateBehaviour::StateType::OnStateExit, onExit, this);
}

bool LevelTransAni::OnAnimationEvent(std::string_view name)
{
    if (const auto sound = std::ranges::find(StepSounds, name, &decltype(StepSounds)::value_type::first);
        sound != StepSounds.end())
        SoundManager::I().PlaySE(sound->second, false);
    else if (name == "OpenEnd")
        OpenEnd();
    else if (name == "DoorOpen")
        DoorOpen();
    else if (name == "DoorClose")
        DoorClose();
    else
        return false;
    return true;
}

// Begin comes first because it fetches PlayerObj. The view is set to the middle of the map, halves
// kept: a map of 37 x 24 gives (18.5, 12).
void LevelTransAni::ShowCloseAni(Action end)
{
    Begin();
    const MapData& map = *MapSceneManager::CurMapScene->MapData;
    PlayerObj->SetPos(Vector2Int{map.Width, map.Height}.ToFloat() / 2);
    Camera2D::I().SetPos();
    Action_EndShowCloseAni = std::move(end);
    PlayerObj->ShowPlayer(false);
    StartRoutine(Arrive());
}

void LevelTransAni::ShowOpenAni(Action end)
{
    Begin();
    Action_EndOpenAni = std::move(end);
    StartRoutine(Depart());
}

void LevelTransAni::ShowIdleAni()
{
    Animator->Play("idle");
}

// Stops the routines of an earlier sequence, so that two of them never move the view at once, and
// shows "hide" until Enter picks the real clip.
void LevelTransAni::Begin()
{
    PlayerObj = PlayerView();
    StopAllRoutines();
    Owner().SetActive(true);
    Animator->Play("hide");
}

Routine LevelTransAni::Arrive()
{
    co_await PlayerMoveToCenter();
    // The walk may have made the view visible, so it is hidden again before the doors show.
    PlayerObj->ShowPlayer(false);
    Enter("close");
}

Routine LevelTransAni::Depart()
{
    co_await PlayerMoveToCenter();
    Enter("open");
    StartRoutine(PlayerMove());
}

void LevelTransAni::Enter(std::string_view state)
{
    ObjCanvans1->SetActive(true);
    Owner().SetPosition(CameraCenter());
    // Posed at once, so that the room is not seen for a frame before the curtain.
    Animator->Play(state);
    Animator->Update(0);
}

// The second test, within 0.00001 units, accepts a view that still stands where the last "open"
// left it, so it is not walked back to the camera's centre.
bool LevelTransAni::HasArrived() const
{
    const Vector2 position = PlayerObj->Position();
    return Distance(position, CameraCenter()) <= ArrivalDistance ||
           (end_pos && (position - *end_pos).SqrLength() < 1e-10f);
}

Routine LevelTransAni::PlayerMoveToCenter()
{
    PlayerController::I().LevelTransState(true);
    if (!HasArrived())
        PlayerObj->ShowPlayer(true);
    // The camera's centre is read anew each frame. At a speed of 4, a frame of 0.02 seconds moves
    // the view 0.08 units.
    while (!HasArrived()) {
        PlayerObj->SetPos(MoveTowards(PlayerObj->Position(), CameraCenter(), Player::I().SpeedBase * Time::Delta()));
        co_await NextFrame();
    }
}

Routine LevelTransAni::PlayerMove()
{
    openEnd = false;
    while (!openEnd) {
        if (const Vector2 place = MoveTrans->Position(); place != PlayerObj->Position())
            PlayerObj->SetPos(place);
        co_await NextFrame();
    }
    end_pos = PlayerObj->Position();
}

// Can be reached twice for one "open", by event and by state exit. The flag lets PlayerMove finish
// and record end_pos.
void LevelTransAni::OpenEnd()
{
    openEnd = true;
    RunOnce(Action_EndOpenAni);
}

void LevelTransAni::CloseEnd()
{
    // The player is shown and freed before the callback runs, so a callback that shows the lift
    // again is not undone here.
    CloseAni();
    RunOnce(Action_EndShowCloseAni);
}

void LevelTransAni::CloseAni()
{
    // PlayerObj is empty until Begin has run.
    if (PlayerObj) {
        PlayerObj->ShowPlayer(true);
        PlayerController::I().LevelTransState(false);
    }
    Owner().SetActive(false);
}

void LevelTransAni::DoorOpen()
{
    PlayerObj->ShowPlayer(true);
    PlayerObj->SetPos(MoveTrans->Position());
    StartRoutine(PlayerMove());
}

void LevelTransAni::DoorClose()
{
    PlayerObj->ShowPlayer(false);
}

} // namespace Velmora

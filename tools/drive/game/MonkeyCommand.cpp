#include "drive/game/MonkeyCommand.h"

#include "drive/Monkey.h"
#include "drive/NodePath.h"
#include "drive/Script.h"
#include "drive/Session.h"
#include "drive/Sight.h"
#include "shell/GameDriver.h"
#include "ui/UIManager.h"

namespace Drive {

using namespace Velmora;

namespace {

constexpr std::string_view QuitButton = "ExitBtn";
// The controls that close a screen or lead on from it.
constexpr std::string_view WaysOut[] = {
    "MobileReturn",           "MobileCloseBtn",  "CloseBtn", "ReturnBtn",     "ContinueBtn",  "MobileContinue", "BgBtn",
    "MobileReturnToMainMenu", "ReturnToMainBtn", "LoginBtn", "MobileConfirm", "NextLevelBtn", "Offer1"};

bool CanTouch(const std::string& path)
{
    SceneObject* node = FindNode(path);
    return node && ReachablePoint(*node);
}

bool IsAtTitleOrInBattle()
{
    return CanTouch("UIStartGame/StartOrContinueBtn") ||
           (CanTouch("UICombatStage/MobilePause") && !GameDriver::I().TimeFreeze());
}

// One of the ways out, or now and then anything else: a pop-up closes at a touch beside it, and a way out may be
// refused until something is put right.
std::optional<Vector2> NextTap()
{
    const bool anything = Entropy::Unit() < 0.25f;
    std::vector<Vector2> points;
    for (SceneObject* target : TouchTargets()) {
        if (anything ? target->name == QuitButton : std::ranges::count(WaysOut, target->name) == 0)
            continue;
        if (const std::optional<Vector2> point = ReachablePoint(*target))
            points.push_back(*point);
    }
    return points.empty() ? std::nullopt : std::optional(points[Entropy::Range(0, SizeOf(points))]);
}

void FindWayOut(Session& session)
{
    constexpr int MostTaps = 200;
    constexpr float PauseSeconds = 0.25f;
    Finger finger(session, 2);
    for (int taps = 0; !IsAtTitleOrInBattle() && !session.HasQuit(); ++taps) {
        if (taps == MostTaps) {
            const UIMain* top = UIManager::I().TopUI();
            Fail("no tap leads away from {}", top ? top->Owner().name : "the empty screen");
        }
        if (const std::optional<Vector2> point = NextTap()) {
            finger.Down(*point);
            session.Step();
            finger.Release();
        }
        session.Run(PauseSeconds);
    }
}

} // namespace

void AddMonkeyCommand(Script& script, Session& session)
{
    script.AddCommand("monkey", [&session](Arguments& arguments) {
        Monkey(session, std::string(QuitButton)).Play(ToInt(arguments.Number()));
        FindWayOut(session);
    });
}

} // namespace Drive

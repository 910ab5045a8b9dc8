/*
 * Drives an animation machine on a bare object and checks which state it takes, what follows when
 * a state ends and how fast the animator runs. Requests go by token to the shared manager, Play
 * lets time pass, and the tests then read the state name, the animator or the number of deaths
 * announced. Use gives the object a controller with chosen clips and creates the machine anew
 * under the same token, so a test can decide which states are missing.
 */
#include "actors/Stage.h"
#include "actors/animation/AnimationStatesManager.h"
#include "actors/animation/AnimatorMachine.h"
#include "base/Entropy.h"
#include "engine/animation/Animator.h"
#include "engine/animation/OverrideController.h"
#include "engine/assets/AssetStore.h"
#include "engine/render/SpriteRenderer.h"
#include "shell/EventHub.h"

namespace Velmora {
namespace {

class AnimationMachineTest : public Stage {
protected:
    void SetUp() override
    {
        body = object->Add<SpriteRenderer>();
        animator = object->Add<Animator>();
        Use({"idle", "move", "born", "death", "dodge", "attack", "skill", "active", "activeidle"});
        // Removes the machine from inside its own end event, so the machine has to cope with being
        // taken away while it is still reporting. The tests read deaths to see how often a death
        // ended.
        EventHub::I().OnDieAnimationEnd.Add(object, [this](const std::string&) {
            ++deaths;
            manager.RemoveMachie(token);
        });
    }

    void TearDown() override
    {
        // After a death the listener has already removed the machine, so this also runs when the
        // token has none.
        manager.RemoveMachie(token);
        object->DestroyNow();
        Stage::TearDown();
    }

    // Gives the object a controller with these clips, each a second long.
    void Use(const std::vector<std::string>& clips)
    {
        manager.RemoveMachie(token);
        const AnimatorController& base = *AssetStore::I().Load<AnimatorController>("animations/bases/actor");
        std::vector<OverrideController::Override> overrides;
        for (const Ref<AnimationClip>& original : base.Clips()) {
            // Each base clip is listed without a replacement at first. With {"idle"}, base_idle
            // gets a one-second clip called "idle", and the others keep null, which makes their
            // states missing.
            overrides.push_back({original, nullptr});
            for (const std::string& name : clips)
                if (original->Name() == "base_" + name)
                    overrides.back().replacement =
                        Make<AnimationClip>(name, 1.0f, original->Loops(), std::vector<AnimationClip::Track>(),
                                            std::vector<AnimationClip::Event>());
        }
        animator->SetController(Make<OverrideController>(base, overrides));
        machine = manager.CreatMachine<AnimatorMachine>(token, *object);
    }

    // Returns null both for a state that is refused and for one that has no clip, so tests that
    // need the difference also look at Current or deaths.
    EntityState* Ask(const std::string& state, float duration = 0, const AnimationStateAddFlag& flags = {})
    {
        return manager.SetMachineState(token, state, flags, duration);
    }

    std::string Current() const { return manager.GetCurStateName(token); }

    // Goes frame by frame to stop while the old state is still current but near its end. A single
    // long step would run past that moment.
    void PlayToLastFrame()
    {
        while (!machine->CurState->StateNearEnd())
            Play(Frame);
    }

    AnimationStatesManager& manager = AnimationStatesManager::I();
    // The manager is shared by the whole process, so each fixture takes a fresh token to keep its
    // machine apart.
    const std::string token = NewUid();
    Ref<SceneObject> object = SceneObject::Create("creature");
    Ref<SpriteRenderer> body;
    Ref<Animator> animator;
    Ref<AnimatorMachine> machine;
    int deaths = 0;
};

TEST_F(AnimationMachineTest, WeightsDecideWhatInterruptsAndEachKindWhatFollows)
{
    Ask("born");
    EXPECT_EQ(Ask("idle", -1), nullptr);
    // The clips last one second, so 1.1 seconds end the birth. Idle then follows by itself,
    // although the request for it was refused.
    Play(1.1f);
    EXPECT_EQ(Current(), "idle");

    EXPECT_NE(Ask("move", -1), nullptr);
    EXPECT_NE(Ask("idle", -1), nullptr);

    Ask("active");
    Play(1.1f);
    EXPECT_EQ(Current(), "activeidle");
    EXPECT_EQ(animator->CurrentState().name, "activeidle");
}

TEST_F(AnimationMachineTest, ADeathQueuedBehindADodgeStillEnds)
{
    Ask("dodge");
    // Too early in the dodge, the request is refused and not kept. Near the end the same request
    // is accepted and waits, which leaves no place for the attack.
    EXPECT_EQ(Ask("death"), nullptr);
    PlayToLastFrame();
    EXPECT_NE(Ask("death"), nullptr);
    EXPECT_EQ(Ask("attack"), nullptr) << "only one state can wait";

    Play(0.1f);
    EXPECT_EQ(Current(), "death");
    Play(1);
    EXPECT_EQ(deaths, 1);
}

TEST_F(AnimationMachineTest, AMissingStateEndsInsideTheRequest)
{
    Use({"idle"});
    // No time is played here: the end of the missing death is announced before Ask returns.
    EXPECT_EQ(Ask("death"), nullptr);
    EXPECT_EQ(deaths, 1);
}

// A state taken out of the machine is no longer found by name, even while it still runs: asking for it again ends
// at once, as for any missing state.
TEST_F(AnimationMachineTest, ARunningStateThatWasTakenOutIsMissing)
{
    Ask("death");
    ASSERT_EQ(Current(), "death");
    AnimationStatesManager::RemoveState(*machine, *machine->CurState);
    EXPECT_EQ(Ask("death"), nullptr);
    EXPECT_EQ(deaths, 1);
}

// Units ask for their walk and their rest in every step, and the machine keeps those two at hand: taken out, they are
// missing as any other state is, and a machine that takes up its states again has them again.
TEST_F(AnimationMachineTest, AWalkOrRestTakenOutIsMissingUntilTheMachineIsUsedAgain)
{
    for (const std::string name : {"move", "idle"}) {
        Use({"idle", "move"});
        ASSERT_NE(Ask(name, -1), nullptr);
        AnimationStatesManager::RemoveState(*machine, *machine->CurState);
        EXPECT_EQ(Ask(name, -1), nullptr) << name;
        EXPECT_EQ(manager.GetState(token, name), nullptr) << name;
        EXPECT_EQ(Current(), name) << "a running state goes on after it was taken out";
    }
    // The last round took out only the rest, so the walk can still be entered, while asking for
    // the rest fails until Use creates the machine again.
    manager.ActorMove(token, {1, 0}, false);
    EXPECT_EQ(Current(), "move") << "the walk was not taken out this time";
    EXPECT_EQ(Ask("idle", -1), nullptr);
    Use({"idle", "move"});
    EXPECT_NE(Ask("idle", -1), nullptr);
}

TEST_F(AnimationMachineTest, AMachineReusedInsideItsEndEventStartsClean)
{
    // The listener from SetUp has to run before this one, because it removes the machine under the
    // token and would otherwise take away the new one.
    EventHub::I().OnDieAnimationEnd.Add(object, [this](const std::string&) {
        Use({"idle", "born"});
        Ask("born");
    });
    Ask("death");
    PlayToLastFrame();
    // This request waits behind the death. When the death ends, the new machine must start with
    // the birth and not take over the waiting idle.
    Ask("idle", -1);
    Play(0.1f);

    EXPECT_EQ(Current(), "born");
    EXPECT_EQ(machine->ClipNames, (std::vector<std::string>{"idle", "born"}));
}

TEST_F(AnimationMachineTest, WalkingPicksTheClipAndFlipOfItsDirection)
{
    Use({"idle", "move_left", "move_front", "move_back"});
    const struct {
        Vector2 heading;
        const char* clip;
        bool flipped;
    } steps[] = {
        {{1, 0}, "move_left", true},  {{1, 1}, "move_back", true},    {{-1, 1}, "move_left", false},
        {{0, 0}, "move_left", false}, {{1, -1}, "move_front", false},
    };
    // The first call enters the walking state and the loop's calls then steer it.
    manager.ActorMove(token, {1, 0}, false);
    EXPECT_EQ(machine->CurAniName, "move_front") << "entering a state ignores the direction";
    for (const auto& [heading, clip, flipped] : steps) {
        manager.ActorMove(token, heading, false);
        EXPECT_EQ(animator->CurrentState().name, clip);
        EXPECT_EQ(body->flipX, flipped) << clip;
    }

    Use({"idle", "move"});
    // With a plain "move" clip the horizontal part alone decides: 0 gives left and 0.1 gives
    // right, even though the vertical part is larger.
    EXPECT_EQ(manager.GetAnimationDir(*machine, "move", {0, 1}), "left");
    EXPECT_EQ(manager.GetAnimationDir(*machine, "move", {0.1f, 1}), "right");
}

TEST_F(AnimationMachineTest, ItRunsAgainOnlyWhenEveryReasonToPauseIsGone)
{
    Ask("move", -1);
    machine->Puase("freeze");
    // The same reason given twice counts once, so a single Restart lifts it. The time freeze is a
    // reason of its own, and its end leaves the other in force.
    machine->Puase("freeze");
    GameDriver::I().SetTimeFreeze(true);
    GameDriver::I().SetTimeFreeze(false);
    EXPECT_EQ(animator->speed, 0);
    machine->Restart("freeze");
    EXPECT_EQ(animator->speed, 1);
}

TEST_F(AnimationMachineTest, OnlyAStateThatIgnoresTheFreezePlaysThroughIt)
{
    Ask("born");
    GameDriver::I().SetTimeFreeze(true);
    // Twice the length of the clip passes, yet the birth does not end.
    Play(2);
    EXPECT_EQ(Current(), "born");
    EXPECT_EQ(animator->speed, 0);

    Ask("death", 0, {.IgnoreFreeze = true});
    // The new state sets the animator going again during the freeze, so the death ends after its
    // normal second.
    EXPECT_EQ(animator->speed, 1);
    Play(1.1f);
    EXPECT_EQ(deaths, 1);
}

TEST_F(AnimationMachineTest, ASkillIsSpedUpToFitItsTimeButNeverSlowed)
{
    // The one-second clip has to fit into 0.5 seconds and runs at speed 2. Given 4 seconds, it
    // keeps its own length and speed 1.
    EXPECT_EQ(Ask("skill", 0, {.StateLenth = 0.5f})->Duration(), 0.5f);
    EXPECT_EQ(animator->speed, 2);
    Play(1);
    EXPECT_EQ(Ask("skill", 0, {.StateLenth = 4.0f})->Duration(), 1);
    EXPECT_EQ(animator->speed, 1);
}

} // namespace
} // namespace Velmora

/*
 * Checks the order in which a state machine calls its actions, and what happens when those actions
 * change, stop or destroy the machine while it runs. The fixture's states and links append to one
 * log; Tick clears it, runs the machine once and returns what was logged plus whether the state
 * changed. A whole tick can thus be compared as a single string.
 */
#include "Support.h"
#include "framework/states/StateMachineCombination.h"
#include "framework/states/StateMachineManager.h"

using namespace Dravik;

namespace {

// A machine of the states a (the default), b and c, each of which logs its actions.
class StateMachineTest : public testing::Test {
protected:
    StateMachineTest()
    {
        for (const std::string name : {"a", "b", "c"}) {
            sm->NewState(name)
                .OnRunIn([=, this](State* state) { log += (state ? "in-" : "first-") + name + " "; })
                .Run([=, this](State&, float) { log += "run-" + name + " "; })
                .OnRunOut([=, this] { log += "out-" + name + " "; });
        }
        sm->SetDefaultState("a");
    }

    // Makes a transition that logs its calls. The names are captured by value because the
    // callbacks run long after this function returns. Without a When it never fires in these
    // tests.
    StateTransition& Link(const std::string& from, const std::string& to)
    {
        return sm->Trans()
            .From(from)
            .To(to)
            .OnTimeElapsed([=, this](float) { log += "time>" + to + " "; })
            .OnReset([=, this] { log += "reset>" + to + " "; });
    }

    std::string Tick()
    {
        log.clear();
        return sm->Run(0.1f) ? log + "changed" : log + "same";
    }

    static bool Always(State&) { return true; }

    Ref<StateMachine> sm = Make<StateMachine>("m");
    std::string log;
};

TEST_F(StateMachineTest, ATickEitherChangesStateOrRunsIt)
{
    Link("a||c", "c").When(Always); // Tested last, although it was made first.
    Link("a", "a");
    Link("a", "b").When(Always);
    Link("b", "a");
    EXPECT_EQ(Tick(), "same");
    sm->Start();
    // The link a to b fires before the one to c is asked, so "time>c" is missing. Entering b
    // resets the link that leaves b, hence "reset>a".
    EXPECT_EQ(Tick(), "first-a time>a time>b out-a in-b reset>a changed");
    EXPECT_EQ(Tick(), "time>a run-b same");
    // Starting a machine that is already running leaves it in its current state.
    sm->Start();
    EXPECT_EQ(sm->CurrentState(), "b");
}

TEST_F(StateMachineTest, AStateReplacedAfterTheStartLeavesByTheWaysOfTheOld)
{
    bool leave = false;
    Link("a", "b").When([&](State&) { return leave; });
    sm->Start();
    EXPECT_EQ(Tick(), "first-a time>b run-a same");
    sm->NewState("a").Run([this](State&, float) { log += "run-new-a "; });
    // The new state is run without being entered again, so there is no second "first-a".
    EXPECT_EQ(Tick(), "time>b run-new-a same");
    leave = true;
    // The link made for the old state still applies, but the new one has no OnRunOut, so "out-a"
    // is missing.
    EXPECT_EQ(Tick(), "time>b in-b changed");
}

TEST_F(StateMachineTest, StartChecksTheMachine)
{
    (*sm)["b"]->AsDefault();
    sm->Start();
    EXPECT_FALSE((*sm)["a"]->IsDefault);
    EXPECT_EQ(Tick(), "first-b run-b same");
    sm->Trans().To("nowhere");
    EXPECT_FAILS(sm->Start(), "invalid state transition: null => nowhere");

    const std::string noStart = "StartState is null since it's not set or the StateMachine has been destroyed.";
    const auto empty = Make<StateMachine>("empty");
    EXPECT_FAILS(empty->Start(), noStart);
    EXPECT_FAILS(empty->Clone("copy"), noStart);
    empty->Resume();
    EXPECT_FAILS(empty->Run(0), noStart);
}

TEST_F(StateMachineTest, ActionsMayStopTheMachineInMidTick)
{
    Link("a", "b").When(Always);
    Link("b", "c");
    (*sm)["a"]->OnRunOut([this] { sm->Pause(); });
    // Pausing while a is being left stops the move: b is not entered and a stays current, although
    // Run reports a change.
    sm->Start();
    EXPECT_EQ(Tick(), "first-a time>b changed");
    EXPECT_EQ(sm->CurrentState(), "a");

    const auto manager = Make<StateMachineManager>();
    manager->Add(sm);
    EXPECT_FAILS(manager->Add(sm), "state machine name conflict: m");
    (*sm)["a"]->OnRunOut(nullptr);
    (*sm)["b"]->OnRunIn([&, note = std::string(40, 'x')](State* state) {
        state->OnRunIn(nullptr);
        manager->Clear();
        log = note;
    });
    sm->Resume();
    manager->OnTimeElapsed(20);
    EXPECT_EQ(log, std::string(40, 'x'));
    EXPECT_EQ(sm->CurrentState(), "");
    EXPECT_EQ(manager->Get("m"), nullptr);
}

TEST_F(StateMachineTest, AskingAheadForATickChangesNothing)
{
    Link("a", "b").When(Always);
    const auto askAhead = [this] {
        // The last step is included, and asking must work before the start, between ticks and
        // after Destroy.
        for (int step = 0; step <= StateMachine::PrefetchSteps; ++step)
            sm->Prefetch(step);
    };
    askAhead();
    sm->Start();
    askAhead();
    EXPECT_EQ(Tick(), "first-a time>b out-a in-b changed");
    askAhead();
    EXPECT_EQ(Tick(), "run-b same");
    sm->Destroy();
    askAhead();
    EXPECT_EQ(Tick(), "same");
}

TEST_F(StateMachineTest, CopiesShareCapturesButNotData)
{
    // The counter is shared by the machine and its copy. The first run takes one of the three
    // hits, so the copy has two left.
    sm->Trans().From("a|b").To("b").When([left = 3](State&) mutable { return left-- > 0; });
    (*sm)["a"]->SetData("timer", 1.5f);
    sm->Start();
    const Ref<StateMachine> copy = sm->Clone("copy");
    EXPECT_EQ((*sm)["a"]->GetData<float>("timer"), 1.5f);
    EXPECT_THROW((*sm)["a"]->GetData<int>("timer"), Error);
    EXPECT_EQ((*copy)["a"]->GetData<float>("timer"), 0);
    EXPECT_FAILS(copy->MergeWith(*sm), "state a already exists");

    sm->Run(0);
    std::string entries;
    copy->LogAllStates([&](const std::string& text) { entries += text; });
    copy->Start();
    // Runs until the state no longer changes: a to b, b to b, then the counter is at 0 and b runs.
    // Counters of their own would have given one more move.
    copy->Run2Stable(0);
    EXPECT_EQ(entries, "null  => b => b");
    EXPECT_TRUE(log.ends_with("in-b run-b "));
}

TEST_F(StateMachineTest, ACombinationDrivesItsMachinesFromTheManager)
{
    float seconds = 0;
    (*sm)["b"]->Run([&](State&, float te) { seconds += te; });
    Link("a", "b").When(Always);
    const auto both = Make<StateMachineCombination>("both", std::vector{sm});
    both->MakeSelfDumb().Start();
    EXPECT_TRUE(both->Run(1));

    const auto manager = Make<StateMachineManager>();
    manager->Add(both);
    manager->OnTimeElapsed(20);
    both->Pause();
    manager->OnTimeElapsed(20);
    // The first Run only moved from a to b, and the second 20 ms came while paused, so b ran once
    // with 0.02 seconds.
    EXPECT_EQ(seconds, 0.02f);
    EXPECT_FAILS(both->Clone("copy"), "StateMachineCombination does not support this feature");
}

} // namespace

/*
 * Measures routines in steps of the manager instead of real time. `PauseOn` is a routine with a
 * single pause, and `StepsPast` counts the calls of `OnTimeElapsed` until it has finished, which
 * turns the behaviour of a waiter into a number. Later tests look at a routine that throws and at
 * a chain of callbacks that may return routines of their own.
 */
#include "framework/routines/CoroutineManager.h"
#include "Support.h"
#include "framework/routines/AsyncCalleeChain.h"

using namespace Dravik;

namespace {

// The value is taken by copy so that the coroutine keeps it alive across the pause.
Ref<Resumable> PauseOn(Ref<Object> value)
{
    co_yield value;
}

Ref<Resumable> Throwing()
{
    Fail("broken");
    // Never reached, but it makes this function a coroutine; the failure then comes when the
    // manager runs it, not when it is called.
    co_return;
}

class CoroutineManagerTest : public testing::Test {
protected:
    // The steps of 30 ms that a routine needs to get past one pause.
    int StepsPast(Ref<Object> value)
    {
        const auto routine = manager->StartCoroutine(PauseOn(value), true);
        int steps = 0;
        for (; !routine->Finished() && steps < Never; ++steps)
            manager->OnTimeElapsed(30);
        // A routine that gave up at `Never` would otherwise go on running during the next count.
        manager->Stop(routine.Get());
        return steps;
    }

    static constexpr int Never = 99;
    Ref<CoroutineManager> manager = Make<CoroutineManager>();
};

TEST_F(CoroutineManagerTest, EachKindOfPauseTakesItsSteps)
{
    EXPECT_EQ(StepsPast(nullptr), 1);
    // Four steps of 30 ms are the first to exceed 100, and the routine goes on in the fifth. The
    // two frames below work alike: two to wait and one to go on.
    EXPECT_EQ(StepsPast(Make<TimeWaiter>(100)), 5);
    EXPECT_EQ(StepsPast(Make<FrameWaiter>(2)), 3);
    EXPECT_EQ(StepsPast(Make<ConditionWaiter>([asked = 0]() mutable { return ++asked == 2; })), 2);
    EXPECT_EQ(StepsPast(manager->Start(PauseOn(Make<FrameWaiter>(2)))), 4);
    EXPECT_EQ(StepsPast(Make<CoroutineWaiter>(manager->Start(PauseOn(nullptr)))), 2);
    // Nested routines ignore waiters, and a whole nest unwinds in one step.
    EXPECT_EQ(StepsPast(PauseOn(PauseOn(Make<TimeWaiter>(9000)))), 3);
}

TEST_F(CoroutineManagerTest, AnEventResetsItsSignalButNeverItsExpiry)
{
    const auto manual = Make<EventWaiter>();
    EXPECT_EQ(StepsPast(manual), Never);
    manual->Set();
    // A manual event stays set after it has let a routine pass.
    EXPECT_EQ(StepsPast(manual), 1);
    EXPECT_TRUE(manual->IsSet());

    const auto automatic = Make<EventWaiter>(true, 90);
    automatic->TimeElapsed(60);
    automatic->Set();
    EXPECT_EQ(StepsPast(automatic), 1);
    // The signal was used up by the routine before, and the 60 ms from earlier do not count: 3 x
    // 30 = 90 ms for the expiry and one step to go on. Once expired it stays open, so the next
    // routine needs one step.
    EXPECT_EQ(StepsPast(automatic), 4);
    EXPECT_EQ(StepsPast(automatic), 1);
}

TEST_F(CoroutineManagerTest, AFailureEndsOnlyItsOwnRoutine)
{
    const auto broken = manager->Start(Throwing());
    const auto sound = manager->StartCoroutine(PauseOn(nullptr), true);
    const auto stopped = manager->StartCoroutine(PauseOn(nullptr), true);
    // The error leaves `OnTimeElapsed` and cuts that pass short. `sound` comes later in the order
    // and gets its turn with the next call.
    EXPECT_FAILS(manager->OnTimeElapsed(1), "broken");
    EXPECT_FALSE(sound->Finished());
    manager->Stop(stopped.Get());
    manager->OnTimeElapsed(1);
    EXPECT_TRUE(broken->Finished() && sound->Finished());
    // Stopping a routine does not count as finishing it.
    EXPECT_FALSE(stopped->Finished());
}

TEST_F(CoroutineManagerTest, AChainWaitsForEachFunctionsRoutine)
{
    using Chain = AsyncCalleeChain<std::string, int>;
    std::string log;
    const Chain::Action action([&](std::string text, int) { log += text; });
    const Chain::Function function([&](std::string, int number) {
        log += std::to_string(number);
        return PauseOn(nullptr);
    });
    const auto chain = Make<Chain>();
    chain->Add(action);
    chain->Add(function);
    chain->Add(action);

    manager->Start(chain->Invoke("a", 1));
    // The first step runs the action and the function. The routine that the function returned then
    // holds up the chain, and the second action follows in the third step.
    for (const char* expected : {"a1", "a1", "a1a"}) {
        manager->OnTimeElapsed(1);
        EXPECT_EQ(log, expected);
    }
    log.clear();
    // The action was added twice and one entry goes, the first, so the function now comes before
    // the action.
    chain->Del(action);
    // Runs the chain to its end at once, without the manager.
    Async::Async2Sync(*chain->Invoke("b", 2));
    EXPECT_EQ(log, "2b");
}

} // namespace

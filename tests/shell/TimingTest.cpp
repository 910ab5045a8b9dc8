/*
 * Checks a pooled wait that counts game time alone, and a timer that measures per object. The wait
 * tests step the game driver and the loop by hand, so no real time enters them, while the timer
 * test moves a virtual clock.
 */
#include "base/Clock.h"
#include "engine/Loop.h"
#include "shell/GameDriver.h"
#include "shell/timing/TimerUtils.h"
#include "shell/timing/WaitForSecondsWithFreeze.h"
#include "support/Restore.h"

#include <gtest/gtest.h>

using namespace Velmora;

namespace {

Routine Sleep(Ref<WaitForSecondsWithFreeze> wait)
{
    co_await *wait;
    wait->ReleaseSafe();
}

class WaitTest : public testing::Test {
protected:
    // A sixteenth of a second is exact in binary, so sums of frames can be compared without a
    // tolerance.
    static constexpr float FrameSeconds = 0.0625f;

    // The freeze belongs to the shared driver, so a test that fails while frozen must not leave it
    // on.
    ~WaitTest() override { GameDriver::I().SetTimeFreeze(false); }

    static void Frames(int count, bool frozen)
    {
        GameDriver::I().SetTimeFreeze(frozen);
        for (int i = 0; i < count; ++i) {
            GameDriver::I().RunFrame(FrameSeconds);
            Loop::RunFrame(FrameSeconds);
        }
    }

    std::unique_ptr<WaitForSecondsWithFreeze::Pool> pool = MakePool<WaitForSecondsWithFreeze::Pool>();
};

TEST_F(WaitTest, CountsOnlyGameTimeAndNeverEndsWhileFrozen)
{
    const auto timed = Routines::Start(nullptr, Sleep(WaitForSecondsWithFreeze::Take(4 * FrameSeconds)));
    const auto instant = Routines::Start(nullptr, Sleep(WaitForSecondsWithFreeze::Take(0)));
    Frames(10, true);
    EXPECT_TRUE(instant->IsRunning());
    // Three thawed frames are 0.1875 seconds: enough for the zero wait, one frame short of the
    // 0.25 of the timed one.
    Frames(3, false);
    EXPECT_FALSE(instant->IsRunning());
    EXPECT_TRUE(timed->IsRunning());
    Frames(1, false);
    EXPECT_FALSE(timed->IsRunning());
    EXPECT_EQ(pool->countActive(), 0);
}

TEST_F(WaitTest, OneReleasedEarlyGoesBackOnceAndStartsAfresh)
{
    WaitForSecondsWithFreeze& wait = WaitForSecondsWithFreeze::Take(1);
    Frames(2, false);
    wait.ReleaseSafe();
    wait.ReleaseSafe();
    EXPECT_EQ(pool->countInactive(), 1);

    // The pool hands out the same object again, and the two frames of its first use must not
    // count.
    ASSERT_EQ(&WaitForSecondsWithFreeze::Take(1), &wait);
    Frames(1, false);
    EXPECT_EQ(wait.Count(), FrameSeconds);
}

TEST(TimerUtils, MeasuresFromTheLastLogOrTakeOfThatVeryObject)
{
    struct Timed final : Object {};
    const Testing::VirtualClock clock({});
    Ref<Timed> timed = Make<Timed>();
    TimerUtils::Log(*timed);
    Clock::Advance(3);
    EXPECT_EQ(TimerUtils::Take(*timed), 3);
    Clock::Advance(2);
    EXPECT_EQ(TimerUtils::Take(*timed), 2);

    timed.Reset();
    Object::DrainReleaseQueue();
    timed = Make<Timed>();
    // The first take finds no record of the new object, even if it reuses the old address, and
    // starts none either.
    for (int take = 0; take < 2; ++take) {
        Clock::Advance(1);
        EXPECT_EQ(TimerUtils::Take(*timed), 0);
    }
}

} // namespace

/*
 * Steps GameDriver by hand and checks which registered entries run, and in what order. Frame
 * clears the trace and runs a fixed step, a frame and the work after it, while the entries write
 * their letters into that trace. The tests change the lists in the middle of a walk, let entries
 * die, throw, freeze time and read the elapsed milliseconds. The singletons are destroyed after
 * each test, so registrations do not carry over.
 */
#include "shell/GameDriver.h"

#include "shell/EventHub.h"
#include "shell/GameCore.h"

#include <gtest/gtest.h>

using namespace Velmora;

namespace {

// Writes its letter for an update, and the letters of the other lists for theirs.
class Entry final : public Object, public IUpdate, public IPersistentUpdate, public ILateUpdate, public IFixedUpdate {
public:
    Entry(std::string& trace, char letter) : m_trace(trace), m_letter(letter) {}

    std::function<void()> duringUpdate;

    void OnUpdate(float) override
    {
        m_trace += m_letter;
        // The action is taken out before it runs, so it runs once even if it throws, and later
        // frames only write the letter.
        if (const auto once = std::exchange(duringUpdate, nullptr))
            once();
    }
    void OnPersistentUpdate(float) override { m_trace += 'P'; }
    void OnLateUpdate() override { m_trace += 'L'; }
    void OnFixedUpdate() override { m_trace += 'F'; }

private:
    std::string& m_trace;
    char m_letter;
};

class GameDriverTest : public testing::Test {
protected:
    // While time is frozen only the persistent list runs, so the other lists need the freeze
    // lifted first.
    GameDriverTest() { driver.SetTimeFreeze(false); }
    // The driver, the core and the hub go with what the test registered on them.
    ~GameDriverTest() override { Singletons::DestroyAll(); }

    void Register(std::initializer_list<Entry*> entries)
    {
        for (Entry* entry : entries)
            driver.RegUpdate(*entry, true);
    }

    // If a walk throws, the letters written so far stay in the member trace, where a test can
    // still read them.
    std::string Frame()
    {
        trace.clear();
        driver.RunFixedStep();
        driver.RunFrame(0.01f);
        driver.RunAfterFrame(0.02f);
        return trace;
    }

    GameDriver& driver = GameDriver::I();
    std::string trace;
    // The entries hold a reference to trace, so they are declared after it and released before it.
    Ref<Entry> a = Make<Entry>(trace, 'a');
    Ref<Entry> b = Make<Entry>(trace, 'b');
    Ref<Entry> c = Make<Entry>(trace, 'c');
};

TEST_F(GameDriverTest, WalksTheLiveList)
{
    Register({a, b});
    // The list is [a, b] with the cursor on a. Removing a and adding c makes it [b, c], and the
    // cursor moves on to index 1: c runs in this same frame and b waits for the next.
    a->duringUpdate = [&] {
        driver.RegUpdate(*a, false);
        driver.RegUpdate(*c, true);
    };
    EXPECT_EQ(Frame(), "ac");
    EXPECT_EQ(Frame(), "bc");
}

TEST_F(GameDriverTest, KeepsDuplicatesAndRemovesTheFirst)
{
    Register({a, b, a});
    EXPECT_EQ(Frame(), "aba");
    driver.RegUpdate(*a, false);
    driver.RegUpdate(*c, false);
    // Removing a from [a, b, a] takes the first copy and leaves [b, a]; removing c, which was not
    // registered, changes nothing.
    EXPECT_EQ(Frame(), "ba");
}

TEST_F(GameDriverTest, RemovesASoleEntryAsItsFirstCopyWouldBe)
{
    Register({a, b, c});
    // b removes itself at index 1 of [a, b, c], so c slides into that place and is passed over
    // until the next frame.
    b->duringUpdate = [&] { driver.UnregSoleUpdate(*b); };
    EXPECT_EQ(Frame(), "ab"); // a removal before the cursor, as in any walk
    // b is already gone, and removing it again has no effect.
    driver.UnregSoleUpdate(*b);
    EXPECT_EQ(Frame(), "ac");
}

TEST_F(GameDriverTest, DropsAnEntryThatDiedWithoutSkippingTheNext)
{
    Register({a, b});
    // a is never unregistered. Its death alone takes it off the list, and unlike a removal during
    // its own turn this does not cost b its turn.
    a.Reset();
    Object::DrainReleaseQueue();
    EXPECT_EQ(Frame(), "b");
}

// The walk asks a callback ahead once its lines have been asked for, a few turns before its call, and never one that
// has died.
TEST_F(GameDriverTest, AnEntryThatAsksAheadTakesItsTurnAndIsAskedOnlyWhileItLives)
{
    // Static, so that the lambda below can reach it without a capture; it is cleared because it
    // outlives one run of the test.
    static std::vector<const IUpdate*> asked;
    asked.clear();
    std::vector<Ref<Entry>> entries;
    for (int i = 0; i < 40; ++i) {
        entries.push_back(Make<Entry>(trace, 'x'));
        driver.RegUpdateAskingAhead(*entries.back(), [](const IUpdate& update) { asked.push_back(&update); });
    }
    Register({a});
    // Only the address is kept, for comparison; it must not be dereferenced once the entry is
    // gone.
    const IUpdate* const dead = entries[20].Get();
    entries[20].Reset();
    Object::DrainReleaseQueue();
    driver.RegUpdate(*entries[30], false);

    // Of the 40 entries one has died and one was unregistered, which leaves 38, and a follows
    // because it was registered last.
    EXPECT_EQ(Frame(), std::string(38, 'x') + 'a');
    EXPECT_EQ(std::ranges::count(asked, dead), 0);
    EXPECT_EQ(std::ranges::count(asked, entries[30].Get()), 0);
    EXPECT_EQ(std::ranges::count(asked, entries[10].Get()), 1);
    // The reset entry is null and is skipped; the one already unregistered is simply removed once
    // more without effect.
    for (const Ref<Entry>& entry : entries)
        if (entry)
            driver.RegUpdate(*entry, false);
}

TEST_F(GameDriverTest, AFixedStepThatAsksAheadIsAskedAndStepsInItsOwnList)
{
    static int asked = 0;
    asked = 0;
    std::vector<Ref<Entry>> entries;
    for (int i = 0; i < 10; ++i) {
        entries.push_back(Make<Entry>(trace, 'x'));
        driver.RegFixedUpdateAskingAhead(*entries.back(), [](const IFixedUpdate&) { ++asked; });
    }
    // Ten F and no x: asking ahead for the fixed step does not put an entry on the update list.
    EXPECT_EQ(Frame(), std::string(10, 'F'));
    EXPECT_GT(asked, 0);
    for (const Ref<Entry>& entry : entries)
        driver.RegFixedUpdate(*entry, false);
    EXPECT_EQ(Frame(), "");
}

TEST_F(GameDriverTest, AnExceptionEndsOnlyThatWalk)
{
    Register({a, b});
    // The exception leaves Frame as a whole, so b gets no turn. The action is already used up, and
    // the next frame runs both.
    a->duringUpdate = [] { Fail("broken"); };
    EXPECT_THROW(Frame(), Error);
    EXPECT_EQ(trace, "a");
    EXPECT_EQ(Frame(), "ab");
}

TEST_F(GameDriverTest, AFreezeStopsAllButThePersistentListAndIsAnnouncedEveryTime)
{
    Register({a});
    driver.RegPersistentUpdate(*a, true);
    driver.RegLateUpdate(*a, true);
    driver.RegFixedUpdate(*a, true);
    const int firstFrame = driver.FrameCount;
    // The persistent list runs before the ordinary one, though a was registered there later.
    EXPECT_EQ(Frame(), "FPaL");

    int announced = 0;
    EventHub::I().OnGameFreeze.Add(a, [&](bool freeze) { announced += freeze; });
    driver.SetTimeFreeze(true);
    driver.SetTimeFreeze(true);
    // Setting a freeze that already holds is announced again, so listeners must cope with repeats.
    EXPECT_EQ(announced, 2);
    EXPECT_EQ(Frame(), "P");
    // The one frame counted is the one before the freeze; the frozen frame adds nothing.
    EXPECT_EQ(driver.FrameCount, firstFrame + 1);
}

TEST_F(GameDriverTest, TicksTheCoreInWholeMilliseconds)
{
    struct Ticked final : Component, IFrameDrived {
        std::vector<int> ticks;
        void OnTimeElapsed(int te) override { ticks.push_back(te); }
    };
    const Ref<Ticked> ticked = Make<Ticked>();
    GameCore::I().Add("Ticked", ticked);
    for (const float step : {0.02f, 1.0f / 60, std::numeric_limits<float>::infinity()})
        driver.RunAfterFrame(step);
    // Fractions are cut and not rounded, so 16.67 ms becomes 16. Infinity does not fit an int and
    // arrives as IntMin.
    EXPECT_EQ(ticked->ticks, (std::vector{20, 16, IntMin}));
}

} // namespace

/*
 * Pins the order in which the hub raises its events and how listeners can change or stop what
 * follows. Trace binds a listener that appends a word to the shared trace, and Taken hands that
 * trace over and empties it, so each expectation sees only the raises since the last one. The hub
 * is a singleton, while the listener object that owns the bindings belongs to the fixture.
 */
#include "shell/EventHub.h"

#include <gtest/gtest.h>

using namespace Velmora;

namespace {

class EventHubTest : public testing::Test {
protected:
    // The hub only passes its arguments on, so any address can stand for a game object.
    template <class T>
    T& Any()
    {
        // No T lives at this address: it is valid and fully aligned, but nothing may be read or
        // written through the reference.
        return *reinterpret_cast<T*>(&m_storage);
    }

    template <class Slot>
    void Trace(Slot& slot, const char* word)
    {
        // The parameter pack takes whatever arguments a slot passes, so one helper serves slots of
        // different signatures. A space goes only between words, which keeps the expected strings
        // free of a leading one.
        slot.Add(listener, [this, word](auto&&...) { trace += (trace.empty() ? "" : " ") + std::string(word); });
    }

    std::string Taken() { return std::exchange(trace, {}); }

    struct Listener final : Object {};
    Ref<Listener> listener = Make<Listener>();
    EventHub& hub = EventHub::I();
    std::string trace;

private:
    std::max_align_t m_storage{};
};

TEST_F(EventHubTest, BattlesStartAndEndInFixedSteps)
{
    // Bound in another order than the expected one, so the trace shows the order of the raises and
    // not that of the bindings.
    Trace(hub.OnBattleStart_Last, "last");
    Trace(hub.OnBattleStar_LoadLevelLast, "level-last");
    Trace(hub.OnBattleStarWithLevel, "level");
    Trace(hub.OnBattleStart, "start");
    Trace(hub.OnBattleStart_LoadLevelFirst, "level-first");
    hub.NotifyBattleStartWithLevel(Any<MapRoomData>());
    EXPECT_EQ(Taken(), "level-first start level level-last last");
    hub.NotifyBatleStartWithOutLevel(Any<MapRoomData>());
    EXPECT_EQ(Taken(), "start last");

    Trace(hub.OnManuallyStopBattle, "stopped");
    Trace(hub.OnBattleEndLogic, "logic");
    Trace(hub.OnBattleEndWithResult, "result");
    Trace(hub.OnBattleEndWithLevel, "level");
    Trace(hub.OnBattleEnd_FinishLevelFirst, "finish");
    Trace(hub.OnBattleEndWithTrain, "training");
    hub.NotifyBattleEndWithLevel(true);
    EXPECT_EQ(Taken(), "finish level result logic");
    hub.NotifyBattleEndWithOutLevel();
    EXPECT_EQ(Taken(), "training logic");
    hub.NotifyManuallyStopBattle();
    EXPECT_EQ(Taken(), "logic stopped");
}

TEST_F(EventHubTest, ABeforeEventComesFirstAndCanStopTheMainOneByThrowing)
{
    Trace(hub.OnBulletHitActor, "hit");
    Trace(hub.OnBeforeBulletHitActor, "before");
    hub.NotifyBulletHitActor(Any<ProjectileHitActorDataWrap>());
    EXPECT_EQ(Taken(), "before hit");

    // This listener follows the tracing one, so "before" is still written; the exception then
    // leaves the Notify call before "hit" is raised.
    hub.OnBeforeBulletHitActor.Add(listener, [](ProjectileHitActorDataWrap&) { Fail("broken"); });
    EXPECT_THROW(hub.NotifyBulletHitActor(Any<ProjectileHitActorDataWrap>()), Error);
    EXPECT_EQ(Taken(), "before");
}

TEST_F(EventHubTest, TheLastListenerDecidesAnOutcome)
{
    hub.BeforeActorLoseHP.Add(listener, [](Actor&, int& loss) { loss *= 2; });
    hub.BeforeActorLoseHP.Add(listener, [](Actor&, int& loss) { loss += 1; });
    int loss = 10;
    hub.NotifyBeforeActorLoseHP(Any<Actor>(), loss);
    // Each listener gets the value the one before it left: 10 * 2 + 1 = 21, where the reverse
    // order would give 22.
    EXPECT_EQ(loss, 21);

    // With no listener the answer is false; later the second listener's true overrides the first
    // one's false.
    EXPECT_FALSE(hub.NotifyDirInput({}, {}));
    hub.OnDirInput.Add(listener, [](Vector2, Vector2) { return false; });
    hub.OnDirInput.Add(listener, [](Vector2, Vector2) { return true; });
    EXPECT_TRUE(hub.NotifyDirInput({}, {}));
}

TEST_F(EventHubTest, AMoveGivenInPositionsArrivesAsVectorsWithCallbacksThatCanBeKept)
{
    MoveCallback moving;
    MoveCallback end;
    hub.OnStartMove.Add(listener, [&](const auto& points, const auto& onMoving, const auto& onEnd) {
        EXPECT_EQ(points, (std::vector<Vector2>{{1, 2}}));
        // Copied out and called after the raise has returned, so the adapted callbacks must not
        // refer to temporaries of the Notify call.
        moving = onMoving;
        end = onEnd;
    });
    Pos reached;
    hub.NotifyStartMove(
        std::vector<Pos>{{1, 2}}, [&](Pos point) { reached = point; }, nullptr);
    moving({3, 4});
    // The end callback was given as nullptr and must still be callable; it leaves reached at (3,
    // 4).
    end({5, 6});
    EXPECT_EQ(reached, Pos(3, 4));
}

} // namespace

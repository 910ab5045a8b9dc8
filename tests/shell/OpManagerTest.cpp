/*
 * Checks the gate that OpManager puts between a UI event and the operations added to it.
 * Operations are grouped by name and run when the event is invoked, unless a restriction by name,
 * event or filter holds them back; listeners are told of what passed. Operations and listeners
 * write into one trace, which Click clears before it invokes the event. The last test uses an
 * OpListenerHub by itself.
 */
#include "shell/OpManager.h"

#include "shell/ops/OpListenerHub.h"

#include <gtest/gtest.h>

using namespace Velmora;

namespace {

class OpManagerTest : public testing::Test {
public:
    void WriteX() { trace += 'x'; }
    void Told(UiEventBase& event) { trace += &event == first ? '1' : '2'; }

protected:
    Operation<> Write(char letter)
    {
        return [this, letter] { trace += letter; };
    }

    std::string Click(UiEvent<>& event)
    {
        trace.clear();
        event.Invoke();
        return trace;
    }

    // Each test has its own manager, so restrictions set in one do not reach the next.
    OpManager ops;
    Ref<UiEvent<>> first = Make<UiEvent<>>();
    Ref<UiEvent<>> second = Make<UiEvent<>>();
    std::string trace;
};

TEST_F(OpManagerTest, OneGateRunsEveryNameInTheOrderOfFirstUse)
{
    ops.AddClickOp(*first, "B", Write('b'));
    ops.AddClickOp(*first, "A", Write('a'));
    ops.AddClickOp(*first, "B", Write('c'));
    EXPECT_EQ(first->ListenerCount(), 1);
    // B was used first, so both of its operations run before A's, although c was added last.
    EXPECT_EQ(Click(*first), "bca");

    ops.SetOnlyValidOp("A", true);
    EXPECT_TRUE(ops.UnderControl());
    EXPECT_EQ(Click(*first), "a");
    // With false this joins the rule that only A may run, so nothing is left to run. With true,
    // below, it takes the place of that rule and only A is barred.
    ops.SetInvalidOp("A", false);
    EXPECT_EQ(Click(*first), "");
    ops.SetInvalidOp("A", true);
    EXPECT_EQ(Click(*first), "bc");
    ops.ResetValid();
    EXPECT_FALSE(ops.UnderControl());
    EXPECT_EQ(Click(*first), "bca");
}

TEST_F(OpManagerTest, ListenersHearOnlyWhatPassedEvenIfTheOperationLiftsTheRestriction)
{
    ops.AddClickOp(*first, DefaultOpName, [this] { ops.ResetValid(); });
    ops.AddClickOp(*second, DefaultOpName, Write('b'));
    ops.SetOnlyEvent(*first, true, Handler(this, &OpManagerTest::Told));
    EXPECT_EQ(Click(*second), "");
    // The operation resets the restriction while it runs, yet the listener given with that
    // restriction is still told of this click. The next click is not reported, because the reset
    // dropped the listener too.
    EXPECT_EQ(Click(*first), "1");
    EXPECT_EQ(Click(*second), "b");

    ops.AddOpedListener(Handler(this, &OpManagerTest::Told));
    EXPECT_EQ(Click(*second), "b2");
    ops.RemoveOpedListener(Handler(this, &OpManagerTest::Told));
    EXPECT_EQ(Click(*second), "b");
}

TEST_F(OpManagerTest, AFilterSeesADragsArguments)
{
    const auto drag = Make<UiEvent<float, float>>();
    std::vector<float> ran;
    ops.AddEventHandle_StarDragOp(*drag, DefaultOpName, [&](float x, float y) { ran = {x, y}; });
    // The filter gets the drag's two arguments as a span: (1, 2) passes as 2 > 0, while (3, -4) is
    // stopped and ran keeps its old content.
    ops.SetOnlyEvent(*drag, true, {}, [](UiEventBase&, std::span<const float> eps) { return eps[1] > 0; });
    drag->Invoke(1, 2);
    drag->Invoke(3, -4);
    EXPECT_EQ(ran, (std::vector<float>{1, 2}));
}

TEST_F(OpManagerTest, ANewOrClearedEventGetsAFreshGate)
{
    // A new event may land at the address of the one just freed, and a gate left from the old
    // event must not be taken for its own. The rounds give that reuse many chances to happen.
    for (int round = 0; round < 20; ++round) {
        first = Make<UiEvent<>>();
        Object::DrainReleaseQueue();
        ops.AddClickOp(*first, DefaultOpName, Write('a'));
        ASSERT_EQ(Click(*first), "a");
    }
    first->Clear();
    ops.AddClickOp(*first, DefaultOpName, Write('b'));
    EXPECT_EQ(Click(*first), "b");
}

TEST_F(OpManagerTest, AHubRemovesTheFirstEqualOperationAndSurvivesChangesInMidRun)
{
    OpListenerHub<> hub;
    hub.AddListner("A", Handler(this, &OpManagerTest::WriteX));
    // The operation added here during the run must wait for a later one, so no n is written.
    hub.AddListner("A", [&] { hub.AddListner("A", Write('n')); });
    hub.AddListner("A", Write('a'));
    hub.AddListner("A", nullptr);
    hub.AddListner("A", Handler(this, &OpManagerTest::WriteX));
    hub.RemoveListener("A", Handler(this, &OpManagerTest::WriteX));
    hub.ExcuteOp("A");
    hub.ExcuteOp("unknown");
    // Removing the first x leaves the second, which runs after a; had the last one been removed,
    // the trace would be "xa". The null operation and the unknown name do nothing.
    EXPECT_EQ(trace, "ax");
}

} // namespace

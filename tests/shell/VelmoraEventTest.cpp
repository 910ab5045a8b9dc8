/*
 * Checks which callbacks an event calls when its list changes between, during or alongside
 * invocations. Counters record the calls, and a callback is told apart by its object as well as
 * its method.
 */
#include "shell/VelmoraEvent.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

using Velmora::VelmoraEvent;

namespace {

struct Counter {
    // Atomic because two threads may invoke the event at the same moment.
    std::atomic<int> calls = 0;
    void Count() { ++calls; }
};

TEST(VelmoraEvent, RemovesExactlyOneCopyOfTheGivenCallback)
{
    VelmoraEvent event;
    Counter kept;
    Counter absent;
    Counter other;
    for (int copy = 0; copy < 3; ++copy)
        event.Add({&kept, &Counter::Count});
    // An empty callback in the list must not break the invocation.
    event.Add({});
    // Last in, so that a removal which ignores its argument and takes the newest would take it.
    event.Add({&other, &Counter::Count});
    event.Remove({&absent, &Counter::Count});
    event.Remove({&kept, &Counter::Count});
    event.Invoke();
    EXPECT_EQ(kept.calls, 2);
    EXPECT_EQ(other.calls, 1);
}

TEST(VelmoraEvent, SkipsWhatWasRemovedOrAddedInMidInvocation)
{
    VelmoraEvent event;
    Counter removed;
    Counter added;
    // This callback runs first and changes the list while it is being walked.
    event.Add(VelmoraEvent::Callback([&] {
        event.Remove({&removed, &Counter::Count});
        event.Add({&added, &Counter::Count});
    }));
    event.Add({&removed, &Counter::Count});
    event.Invoke();
    EXPECT_EQ(removed.calls + added.calls, 0);
}

TEST(VelmoraEvent, LosesNothingAcrossThreads)
{
    VelmoraEvent event;
    Counter steady;
    Counter passing;
    event.Add({&steady, &Counter::Count});
    const auto churn = [&] {
        for (int round = 0; round < 500; ++round) {
            event.Add({&passing, &Counter::Count});
            event.Invoke();
            event.Remove({&passing, &Counter::Count});
        }
    };
    std::thread other(churn);
    churn();
    other.join();
    // Two threads with 500 rounds each make 1000 invocations. The calls of the passing counter
    // depend on how the threads interleave, so they are not compared.
    EXPECT_EQ(steady.calls, 1000);
}

} // namespace

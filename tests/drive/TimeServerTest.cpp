/*
 * Asks a running TimeServer for the time and compares the answer with the virtual clock, which
 * 90.5 seconds have carried past midnight into a new year.
 */
#include "drive/TimeServer.h"

#include "base/Clock.h"
#include "online/net/NetworkTime.h"
#include "support/Restore.h"

#include <gtest/gtest.h>

namespace Drive {
namespace {

TEST(TimeServer, TellsTheGameTheVirtualTime)
{
    const Base::DateTime start = Base::DateTime::FromDate(2026, 12, 31, 23, 59);
    const Testing::VirtualClock clock(start);
    Base::Clock::Advance(90.5);

    const TimeServer server;
    const Base::DateTime answer = Online::QueryNetworkTime(Online::Endpoint::Parse(server.Address(), 0));
    EXPECT_NEAR((answer - start).TotalSeconds(), 90.5, 0.01);
}

} // namespace
} // namespace Drive

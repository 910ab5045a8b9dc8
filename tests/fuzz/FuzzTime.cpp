/*
 * Arbitrary input may be refused by the time parser, but an accepted reply must give a time
 * between 1968 and 2105.
 */
#include "Fuzz.h"
#include "online/net/NetworkTime.h"

void Fuzz::Try(Input input)
{
    using Base::DateTime;
    DateTime time;
    if (!Accepts([&] { time = Online::ParseTimeReply(input); }))
        return;
    if (time < DateTime::FromDate(1968, 1, 1) || time > DateTime::FromDate(2105, 1, 1))
        Base::Fail("no reply can mean {}", time.ToString());
}

/*
 * Checks how events keep, order and drop their handlers, and how a query picks its answer.
 * Listeners append letters or numbers to a shared record, so comparing that record shows both who
 * was called and in which order.
 */
#include "base/Event.h"

#include <gtest/gtest.h>

using namespace Base;

namespace {

struct Ear : Object {
    Ear(std::string& notes, char letter) : heard(notes), name(letter) {}
    void Hear(int) { heard += name; }
    int Twice(int value) const { return 2 * value; }

    std::string& heard;
    char name;
};

TEST(Event, RemovesTheLastEqualHandlerAndSkipsTheDead)
{
    std::string heard;
    const Ref<Ear> a = Make<Ear>(heard, 'a');
    Ref<Ear> b = Make<Ear>(heard, 'b');
    Event<int> event;
    event += Handler(a, &Ear::Hear);
    event += Handler(b, &Ear::Hear);
    event += Handler(a, &Ear::Hear);
    // The list is a, b, a. Dropping the last equal handler leaves "ab", while dropping the first
    // would leave "ba".
    event -= Handler(a, &Ear::Hear);
    event(0);
    EXPECT_EQ(heard, "ab");

    b.Reset();
    // Without the drain the released ear would still be alive and would hear the next raise.
    Object::DrainReleaseQueue();
    event(0);
    EXPECT_EQ(heard, "aba");
}

TEST(Event, ARaiseWalksTheListAsItBegan)
{
    std::string heard;
    const Ref<Ear> removed = Make<Ear>(heard, 'r');
    const Ref<Ear> added = Make<Ear>(heard, 'n');
    Event<int> event;
    // Declared ahead of the handler, which captures it by reference and reads it once Add has
    // filled it in.
    EventToken once;
    once = event.Add([&](int) {
        event.Remove(once);
        event -= Handler(removed, &Ear::Hear);
        event += Handler(added, &Ear::Hear);
    });
    event += Handler(removed, &Ear::Hear);
    // The first raise still reaches the removed ear, giving "r", and not the added one. The second
    // raise finds the added ear alone, giving "n".
    event(0);
    event(0);
    EXPECT_EQ(heard, "rn");
}

TEST(Event, RemovingByTokenFromALongListKeepsTheOthersInOrder)
{
    Event<int> event;
    std::vector<int> heard;
    std::vector<EventToken> tokens;
    for (int i = 0; i < 1000; ++i)
        tokens.push_back(event.Add([&heard, i](int) { heard.push_back(i); }));
    // Enough removals, in no order, to make the list close its gaps on the way.
    for (int i = 999; i >= 0; --i)
        if (i % 3 != 0)
            event.Remove(tokens[static_cast<size_t>(i)]);
    // This token was already used up in the loop, and the next one was never given out; neither
    // may disturb the list.
    event.Remove(tokens[1]);
    event.Remove(EventToken{});
    event(0);
    std::vector<int> expected;
    for (int i = 0; i < 1000; i += 3)
        expected.push_back(i);
    EXPECT_EQ(heard, expected);
    EXPECT_EQ(event.Size(), expected.size());
    // A removed token never takes a handler that came later.
    event.Remove(tokens[2]);
    heard.clear();
    event(0);
    EXPECT_EQ(heard.size(), expected.size());
}

TEST(Event, RaisedWithAnotherRunsBothInTheOrderOfAdding)
{
    std::string heard;
    Event<int> shared;
    Event<int> own;
    const auto note = [&](char letter) { return [&heard, letter](int) { heard += letter; }; };
    shared.Add(note('a'));
    own.Add(note('b'));
    shared.Add(note('c'));
    const EventToken gone = own.Add(note('x'));
    own.Add(note('d'));
    own.Remove(gone);
    // The two lists are merged by the time of adding, not run one after the other, which would
    // give "acbd".
    shared.RaiseWith(own, 0);
    EXPECT_EQ(heard, "abcd");

    heard.clear();
    const Event<int> unused;
    shared.RaiseWith(unused, 0);
    unused.RaiseWith(own, 0);
    // An event without handlers adds nothing on either side: "ac" comes from the first raise and
    // "bd" from the second.
    EXPECT_EQ(heard, "acbd");
}

TEST(Query, AnswersWithTheLastResult)
{
    std::string heard;
    const Ref<Ear> ear = Make<Ear>(heard, 'a');
    Query<int(int)> query;
    EXPECT_EQ(query(4), std::nullopt);
    query.Add([](int value) { return value; });
    query += Handler(ear, &Ear::Twice);
    // The first handler answers 4 and the ear 8; the later answer wins.
    EXPECT_EQ(query(4), 8);
}

} // namespace

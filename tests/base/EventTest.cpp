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
    event -= Handler(a, &Ear::Hear);
    event(0);
    EXPECT_EQ(heard, "ab");

    b.Reset();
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
    EventToken once;
    once = event.Add([&](int) {
        event.Remove(once);
        event -= Handler(removed, &Ear::Hear);
        event += Handler(added, &Ear::Hear);
    });
    event += Handler(removed, &Ear::Hear);
    event(0);
    event(0);
    EXPECT_EQ(heard, "rn");
}

TEST(Query, AnswersWithTheLastResult)
{
    std::string heard;
    const Ref<Ear> ear = Make<Ear>(heard, 'a');
    Query<int(int)> query;
    EXPECT_EQ(query(4), std::nullopt);
    query.Add([](int value) { return value; });
    query += Handler(ear, &Ear::Twice);
    EXPECT_EQ(query(4), 8);
}

} // namespace

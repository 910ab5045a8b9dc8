/*
 * Checks that the ordered containers keep insertion order, stable addresses and usable keys while
 * entries come and go.
 */
#include "base/OrderedMap.h"

#include "base/Object.h"

#include <gtest/gtest.h>

using namespace Base;

namespace {

TEST(OrderedMap, KeepsOrderAndAddressesThroughGrowthAndRemoval)
{
    OrderedMap<int, int> map{{500, 1}, {-3, 2}, {40, 3}};
    const int* first = map.Find(500);
    for (int key = 1000; key < 2000; ++key)
        map.Add(key, 0);
    map.RemoveIf([](int key, int) { return key >= 1000; });
    map.Remove(-3);
    map.Set(-3, 4);
    map.Set(500, 5);

    EXPECT_EQ(map.Find(500), first);
    // Setting 500 again keeps its place, whereas -3 was removed first and so returns at the end.
    EXPECT_EQ(OrderedMap(map).Keys(), (std::vector{500, 40, -3}));
    EXPECT_EQ(map.Values(), (std::vector{5, 3, 4}));
}

TEST(OrderedMap, MisuseThrows)
{
    OrderedMap<int, int> map{{1, 1}, {2, 2}};
    EXPECT_THROW(map.At(3), Error);
    EXPECT_THROW(map.Add(1, 1), Error);
    // Removing an entry during a walk must throw.
    EXPECT_THROW(for (const auto& pair : map) map.Remove(pair.first), Error);
}

TEST(OrderedSet, AWeakKeyOutlivesItsObject)
{
    struct Thing : Object {};
    const Weak<Thing> a = Make<Thing>();
    const Weak<Thing> b = Make<Thing>();
    OrderedSet<Weak<Thing>> set{a, b};
    // Both objects die here, yet their keys must still be found.
    Object::DrainReleaseQueue();
    EXPECT_TRUE(set.Remove(b));
    EXPECT_TRUE(set.Contains(a));
}

} // namespace

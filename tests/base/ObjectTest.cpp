/*
 * Checks the lifetime of counted objects: releasing the last Ref only queues an object, and
 * DrainReleaseQueue then frees it unless it was taken again.
 */
#include "base/Object.h"

#include <gtest/gtest.h>

using namespace Base;

namespace {

struct INamed {
    virtual int Id() const = 0;
    virtual ~INamed() = default;
};

struct Link : Object, INamed {
    int Id() const override { return 7; }
    using Object::MarkDestroyed;
    Ref<Link> next;
};

TEST(Object, LivesUntilTheEndOfTheFrameAndCanBeTakenAgain)
{
    // The Ref from Make ends with this statement, so the object is already queued when the next
    // line takes it back.
    const Weak<Link> weak = Make<Link>();
    Ref<Link> again = weak;
    Object::DrainReleaseQueue();
    ASSERT_TRUE(weak);

    again = nullptr;
    EXPECT_TRUE(weak);
    Object::DrainReleaseQueue();
    const Weak<Link> successor = Make<Link>();
    EXPECT_FALSE(weak);
    // The new object may reuse the old one's memory, and even then the old Weak must not equal it.
    EXPECT_FALSE(weak == successor);
}

TEST(Object, ALongChainGoesInOneDrainWithoutRecursion)
{
    // Destructors nested 200,000 deep could overflow the stack.
    const size_t before = Object::LiveCount();
    Ref<Link> head;
    for (int i = 0; i < 200'000; ++i) {
        const Ref<Link> link = Make<Link>();
        link->next = head;
        head = link;
    }
    head.Reset();
    Object::DrainReleaseQueue();
    EXPECT_EQ(Object::LiveCount(), before);
}

TEST(Object, AnInterfaceHoldsItsObject)
{
    const Ref<INamed> named = static_cast<INamed*>(Make<Link>().Get());
    Object::DrainReleaseQueue();
    EXPECT_EQ(Weak<INamed>(named)->Id(), 7);
}

TEST(Object, DestructionEmptiesWeaksAndShowsOnRefs)
{
    const Ref<Link> link = Make<Link>();
    const Weak<Link> weak = link;
    link->MarkDestroyed();
    EXPECT_FALSE(weak);
    // A Weak made after the destruction is empty too, although link still holds the object.
    EXPECT_FALSE(Weak<Link>(link));
    EXPECT_TRUE(link.IsDestroyed());
}

TEST(Object, MisuseThrows)
{
    EXPECT_THROW(Ref<Link>()->Id(), Error);
    EXPECT_THROW(Weak<Link>()->Id(), Error);
    EXPECT_THROW(Link onTheStack, Error);
}

} // namespace

/*
 * Checks how pools reuse items, stop at a limit, fill up in advance and keep named groups apart. A
 * pool made by MakePool can be found through I() of its item type, until a newer one hides it or
 * it is destroyed. The items write a letter for each hook that runs, so one string shows what the
 * pool did to them and in which order.
 */
#include "Support.h"
#include "framework/geometry/GeometryPool.h"
#include "framework/pools/GroupObjectPool.h"
#include "framework/pools/PrefabPool.h"

using namespace Dravik;

namespace {

struct Record : IPoolItem {
    void OnGet() override { hooks += 'g'; }
    void OnRelease() override { hooks += 'r'; }
    std::string hooks;

    // Declared where its item is still incomplete, as the game's pools are.
    struct Pool : ObjectPool<Record>, IPoolItemWithMaxCapacity {
        bool initialStack() const override { return true; }
        int initialCapacity() const override { return 1; }
        int CapacityLimit() const override { return 2; }
    };
};

struct Effect : Object, IPoolItem, IPoolItemWithInitialCapacity {
    void OnInitialCreate() override { hooks += 'i'; }
    void OnGet() override { hooks += 'g'; }
    std::string hooks;
};

TEST(ObjectPool, HandsOutTheLatestReleaseAndStopsAtItsLimit)
{
    const auto owner = MakePool<Record::Pool>();
    auto& pool = ObjectPool<Record>::I();
    Record* a = pool.Get();
    Record* b = pool.Get();
    // a was made in advance, which took it through one get and one release before this get. b was
    // created on demand and has seen a single get.
    EXPECT_EQ(a->hooks, "grg");
    EXPECT_EQ(b->hooks, "g");
    EXPECT_EQ(pool.Get(), nullptr);
    EXPECT_EQ(pool.countActive(), 2);

    // The handle stands for one use of the item, not for the item itself. It still yields b after
    // the release, but turns false once b is handed out again.
    const PoolHandle<Record> firstUse = b;
    pool.Release(a);
    pool.Release(*b);
    EXPECT_EQ(firstUse.Get(), b);
    EXPECT_EQ(pool.Get(), b);
    EXPECT_EQ(pool.Get(), a);
    EXPECT_FALSE(firstUse);
}

TEST(ObjectPool, PrewarmsThroughTheItemsOwnHookAndHoldsItsObjects)
{
    struct Pool : ObjectPool<Effect> {
        bool initialStack() const override { return true; }
        int initialCapacity() const override { return 3; }
    };
    const auto pool = MakePool<Pool>();
    // The test holds only a weak reference, so the item survives the draining of the release queue
    // because the pool owns it.
    const Weak<Effect> taken = pool->Get();
    Object::DrainReleaseQueue();
    EXPECT_EQ(taken->hooks, "ig");
    EXPECT_EQ(pool->countInactive(), 2);
    EXPECT_EQ(MakePool<Geometry::SectorPool>()->countInactive(), 500);
}

TEST(ObjectPool, APoolWhosePrewarmFailsDoesNotBecomeTheInstance)
{
    struct Broken : ObjectPool<Effect> {
        bool initialStack() const override { return true; }
        int initialCapacity() const override { return 1; }
        PoolItem<Effect> CreateNewOne() override { return nullptr; }
    };
    const auto sound = MakePool<ObjectPool<Effect>>();
    // The prewarm gets a null item and throws, and the pool that was current before stays current.
    EXPECT_THROW(MakePool<Broken>(), Error);
    EXPECT_EQ(&ObjectPool<Effect>::I(), sound.get());
    EXPECT_FAILS(ObjectPool<Record>::I(), "there is no pool of Record");
}

TEST(ObjectPool, APoolMadeForAWhileShadowsTheOneBeforeUntilItGoes)
{
    struct Pool : GroupObjectPool<Effect> {
        PoolItem<Effect> CreateNewOne(const std::string&) override { return Make<Effect>(); }
    };
    const auto first = MakePool<Pool>();
    auto second = MakePool<Pool>();
    auto third = MakePool<Pool>();
    EXPECT_EQ(&GroupObjectPool<Effect>::I(), third.get());
    // Destroying a pool in the middle changes nothing at the top. When third goes as well, the
    // search must pass over second and arrive at first.
    second.reset();
    EXPECT_EQ(&GroupObjectPool<Effect>::I(), third.get());
    third.reset();
    EXPECT_EQ(&GroupObjectPool<Effect>::I(), first.get());
    EXPECT_EQ(&ObjectPool<Effect>::I(), first.get());
}

TEST(GroupObjectPool, KeepsGroupsApartAndCountsNothingForAMissingTemplate)
{
    struct Pool : GroupObjectPool<Effect> {
        PoolItem<Effect> CreateNewOne(const std::string& name) override
        {
            return name == "missing" ? nullptr : Make<Effect>();
        }
    };
    const auto owner = MakePool<Pool>();
    auto& pool = GroupObjectPool<Effect>::I();
    Effect* a = pool.Get("a");
    // The release names no group, yet the item returns to group a: the request for b does not
    // receive it, and the next one for a does.
    ObjectPool<Effect>::I().Release(a);
    EXPECT_NE(pool.Get("b"), a);
    EXPECT_EQ(pool.Get("missing"), nullptr);
    // The failed creation is counted nowhere, so the total is a and b, of which b alone is in use.
    EXPECT_EQ(pool.countAll(), 2);
    EXPECT_EQ(pool.countActive(), 1);
    EXPECT_EQ(pool.Count("a"), 1);
    EXPECT_EQ(pool.Count("never"), 0);
    EXPECT_EQ(pool.Get("a"), a);
}

TEST(PrefabPool, MakesWidgetsOnlyWhileItsParentLives)
{
    struct Node : Object {};
    struct Pool : PrefabPool<Effect, Node> {
        using PrefabPool::PrefabPool;
        PoolItem<Effect> CreateNewOne() override { return ParentTrans() ? Make<Effect>().Get() : nullptr; }
    };
    // Nothing else holds the parent node, so draining the release queue destroys it. From then on
    // no widget can be created, but one that was released can still be handed out.
    Pool pool(*Make<Node>());
    Effect* widget = pool.Get();
    Object::DrainReleaseQueue();
    EXPECT_EQ(pool.Get(), nullptr);
    pool.Release(widget);
    EXPECT_EQ(pool.Get(), widget);
    EXPECT_EQ(pool.countAll(), 1);
}

} // namespace

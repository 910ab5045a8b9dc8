/*
 * Checks that AddPool passes over a pool whose making throws, goes on with the next ones and lists
 * a repeated name once.
 */
#include "shell/ObjPoolManager.h"

#include "framework/pools/ObjectPool.h"

#include <gtest/gtest.h>

using namespace Velmora;

namespace {

struct Record final : IPoolItem {};
struct Prop final : IPoolItem {};

class BrokenPool final : public ObjectPool<Prop> {
    // An initial stack of one item makes the pool call CreateNewOne while it is being set up, so
    // the exception comes out of AddPool's work.
    bool initialStack() const override { return true; }
    int initialCapacity() const override { return 1; }
    PoolItem<Prop> CreateNewOne() override { Fail("no effect root"); }
};

TEST(ObjPoolManager, LeavesOutAPoolThatCannotBeMadeAndGoesOn)
{
    const Ref<ObjPoolManager> manager = Make<ObjPoolManager>();
    manager->AddPool<BrokenPool>("Broken");
    manager->AddPool<ObjectPool<Record>>("Records");
    manager->AddPool<ObjectPool<Record>>("Records");
    EXPECT_EQ(manager->PoolNames(), std::vector<std::string>{"Records"});
    // The failed pool left no instance behind.
    EXPECT_THROW(ObjectPool<Prop>::I(), Error);
    EXPECT_NE(ObjectPool<Record>::I().Get(), nullptr);
}

} // namespace

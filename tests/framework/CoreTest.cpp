/*
 * Checks the component container and the small utilities around it. `Probe` writes its life cycle
 * to a string that the test owns, which shows the order in which `Core` calls its components, and
 * `Sink` collects the warnings that components log. The remaining tests cover snapshots of a
 * dictionary, singletons and a cache sorted by kind. What they share is ownership: who keeps an
 * object or a list alive while others change or drop it.
 */
#include "framework/core/Core.h"
#include "Support.h"
#include "framework/collections/Cache.h"
#include "framework/core/ILog.h"
#include "framework/core/SingletonObj.h"

using namespace Dravik;

namespace {

struct Probe : Component, IFrameDrived {
    explicit Probe(std::string& trace) : log(trace) {}
    void Init() override { log += "init " + Name + ";"; }
    void OnAdded() override { log += "added " + Name + ";"; }
    void OnRemoved() override { log += "removed " + Name + ";"; }
    void Close() override { log += "close " + Name + ";"; }
    void OnTimeElapsed(int te) override
    {
        log += Name + std::to_string(te) + ";";
        // Removing a component in the middle of a pass is what the order test is about. The call
        // is repeated when `b` is already gone and then has no effect.
        RemoveCom("b");
    }
    using Component::LogWarning;
    // A reference, so the string must outlive the probe. The tests declare it before the `Core`
    // for that reason.
    std::string& log;
};

struct Sink : Component, ILog {
    void Info(std::string_view) override {}
    void Error(std::string_view) override {}
    void Warn(std::string_view str) override { warnings += str; }
    void Debug(std::string_view) override {}
    void Close() override {}
    std::string warnings;
};

TEST(Core, PassesCoverTheComponentsPresentAtTheirStartInOrder)
{
    std::string log;
    Core core;
    core.Add("a", Make<Probe>(log));
    core.Add("plain", Make<Component>());
    core.Add("b", Make<Probe>(log));
    core.Initialize();
    core.RunOneFrame(20);
    core.RunOneFrame(30);
    core.Close();
    // The tick of `a` removes `b`, yet `b` still gets its 20 because it was there when the pass
    // began. It is missing from the second frame and from the closing.
    EXPECT_EQ(log, "added a;added b;init a;init b;a20;removed b;b20;a30;close a;");
}

TEST(Core, RefusesMissingAndTakenNames)
{
    Core core;
    const auto c = Make<Component>();
    // The component belongs to no core yet, so there is nowhere to look.
    EXPECT_THROW(c->GetCom<Sink>(), Error);
    EXPECT_FAILS(core.Add(c), "Component has no name");
    core.Add("a", Make<Component>());
    c->Name = "a";
    EXPECT_FAILS(core.Add(c), "Component name conflicted: a");
    c->Name = "old";
    // The name it already has is refused before the clash over "a" matters, and the failed call
    // leaves that name as it was.
    EXPECT_FAILS(core.Add("a", c), "Component has already got name: old");
    EXPECT_EQ(c->Name, "old");
}

TEST(Core, LookupsByTypeFollowAdditionsAndRemovals)
{
    std::string log;
    Core core;
    const auto probe = Make<Probe>(log);
    const auto first = Make<Sink>();
    const auto second = Make<Sink>();
    core.Add("probe", probe);
    // With no log present the warning is dropped without an error. That the lookup found nothing
    // must not be remembered once a log is added.
    probe->LogWarning("unheard");
    core.Add("first", first);
    core.Add("second", second);
    probe->LogWarning("one");
    EXPECT_EQ(core.Gets<ILog>().size(), 2U);
    EXPECT_EQ(core.GetByName<Sink>("probe"), nullptr);
    core.Remove("first");
    // Warnings go to the first log in order of addition. After the removal that is `second`, so an
    // answer kept from the earlier lookup would be wrong here.
    probe->LogWarning("two");
    EXPECT_EQ(first->warnings, "one");
    EXPECT_EQ(second->warnings, "two");
}

TEST(StableDictionary, SnapshotsAreCachedAndSurviveChanges)
{
    StableDictionary<std::string, int> dictionary;
    for (const char* key : {"b", "a", "c"})
        dictionary.Set(key, dictionary.Count() + 1);
    const Snapshot<int> before = dictionary.ValueArray();
    // Reading an absent key gives the default value without adding it. The same start address two
    // lines on proves that neither call made a new snapshot.
    EXPECT_EQ(dictionary["absent"], 0);
    EXPECT_FALSE(dictionary.Remove("absent"));
    EXPECT_EQ(dictionary.ValueArray().begin(), before.begin());

    // Replacing a value keeps its place, whereas `before` goes on showing the old values to the
    // end.
    dictionary.Set("a", 9);
    EXPECT_EQ(dictionary.ValueArray()[1], 9);
    dictionary.Remove("b");
    EXPECT_EQ(dictionary.Keys(), (std::vector<std::string>{"a", "c"}));
    EXPECT_EQ(dictionary.Values(), (std::vector{9, 3}));
    EXPECT_EQ(std::vector(before.begin(), before.end()), (std::vector{1, 2, 3}));
}

// A snapshot that was moved from is empty, not a count without elements.
TEST(StableDictionary, ASnapshotMovedFromIsEmpty)
{
    Snapshot<int> from(std::vector{1, 2, 3});
    Snapshot<int> moved = std::move(from);
    EXPECT_EQ(from.size(), 0U);
    EXPECT_EQ(from.begin(), from.end());
    Snapshot<int> assigned(std::vector{4});
    assigned = std::move(moved);
    EXPECT_EQ(std::vector(assigned.begin(), assigned.end()), (std::vector{1, 2, 3}));
    EXPECT_TRUE(moved.empty());
}

// The last copy of a snapshot to go destroys its elements first to last, as the vector that it was taken from would
// have: elements that hold the last Refs to objects hand them to the release queue in that order.
TEST(StableDictionary, TheLastCopyOfASnapshotDestroysItsElementsFirstToLast)
{
    std::string trace;
    struct Noisy {
        std::string* trace = nullptr;
        char name = 0;
        ~Noisy()
        {
            if (trace)
                *trace += name;
        }
    };
    {
        std::vector<Noisy> items(3);
        for (size_t i = 0; i < items.size(); ++i)
            items[i] = {&trace, static_cast<char>('a' + i)};
        const Snapshot<Noisy> snapshot(items);
        // The temporaries assigned in the loop have written their names on destruction, so the
        // trace starts afresh. The snapshot holds copies of its own, which outlast `items`.
        trace.clear();
        items.clear();
        EXPECT_EQ(trace, "abc");
        trace.clear();
    }
    EXPECT_EQ(trace, "abc");
}

TEST(SingletonObj, ServesPlainClassesAndObjects)
{
    struct Plain : SingletonObj<Plain> {};
    struct Counted : Object, SingletonObj<Counted> {};
    EXPECT_EQ(&Plain::I(), &Plain::I());
    // A weak reference does not keep the object alive. It survives the drain because the singleton
    // holds on to it.
    const Weak<Counted> weak = &Counted::I();
    Object::DrainReleaseQueue();
    EXPECT_EQ(weak.Get(), &Counted::I());
}

TEST(Cache, GivesTheOldestOfAKindOrANewOne)
{
    ClassifiedCache<char, std::string> cache([](char kind) { return std::string(1, kind); });
    cache.Put('x', "first");
    // Makes one more although one is already stored; it does not fill up to one.
    cache.Reserve('x', 1);
    cache.Put('x', "last");
    EXPECT_EQ(cache.Get('y'), "y");
    // Stored ones come out in the order they went in. The last "x" is newly made, as the store is
    // empty by then.
    for (const char* expected : {"first", "x", "last", "x"})
        EXPECT_EQ(cache.Get('x'), expected);
}

} // namespace

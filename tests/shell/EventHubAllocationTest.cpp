/*
 * Proves that raising events through EventHub makes no heap allocation, by replacing the global
 * operator new with one that counts its calls. Listeners are bound first, then the counter is
 * read, a batch of Notify calls runs and the counter is read again. The outcomes checked
 * afterwards show that the listeners really ran, so a count of zero cannot come from raises that
 * reached nobody.
 */
#include "shell/EventHub.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <new>

// Counting replaces the global allocator, which the address sanitizer owns; under it the test is skipped.
#if defined(__SANITIZE_ADDRESS__)
#define VELMORA_COUNTS_ALLOCATIONS 0
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define VELMORA_COUNTS_ALLOCATIONS 0
#endif
#endif
#ifndef VELMORA_COUNTS_ALLOCATIONS
#define VELMORA_COUNTS_ALLOCATIONS 1
#endif

namespace {

// Kept per thread, so that allocations made by other threads during the measured stretch do not
// count.
thread_local long t_allocations = 0;

} // namespace

#if VELMORA_COUNTS_ALLOCATIONS
// The standard library's default array and nothrow forms forward to this one, so they are counted
// as well.
void* operator new(std::size_t size)
{
    ++t_allocations;
    // malloc(0) may return null, which would be taken for a failure here, so an empty request asks
    // for one byte.
    if (void* memory = std::malloc(size ? size : 1))
        return memory;
    throw std::bad_alloc();
}

void operator delete(void* memory) noexcept
{
    std::free(memory);
}

void operator delete(void* memory, std::size_t) noexcept
{
    std::free(memory);
}
#endif

using namespace Velmora;

namespace {

// Listens the way the game's objects do: with its own member functions.
struct Ear final : Object {
    void Veto(Actor&, bool& die) { die = !die; }
    bool Answer(Vector2, Vector2) { return true; }
    void Step(bool) { ++heard; }
    void Plain() { ++heard; }
    void Text(const std::string& uid) { heard += static_cast<int>(uid.size()); }
    void Hit(ProjectileHitActorDataWrap&) { ++heard; }
    void Move(const std::vector<Vector2>& pts, const MoveCallback& moving, const MoveCallback&)
    {
        if (moving)
            moving(pts.front());
    }
    void Moved(Vector2) { ++heard; }

    int heard = 0;
};

TEST(EventHubAllocation, ARaiseAllocatesNothingWithOrWithoutListeners)
{
    if (!VELMORA_COUNTS_ALLOCATIONS)
        GTEST_SKIP() << "the sanitizer owns the allocator";

    EventHub& hub = EventHub::I();
    const Ref<Ear> ear = Make<Ear>();
    hub.DlgInterceptDie += Handler(ear, &Ear::Veto);
    // Bound twice, so die goes from true to false and back to true; a single call would leave it
    // false.
    hub.DlgInterceptDie += Handler(ear, &Ear::Veto);
    hub.OnDirInput += Handler(ear, &Ear::Answer);
    hub.OnBattleEnd_FinishLevelFirst += Handler(ear, &Ear::Step);
    hub.OnBattleEndLogic += Handler(ear, &Ear::Plain);
    hub.OnDieAnimationEnd += Handler(ear, &Ear::Text);
    hub.OnBeforeBulletHitActor += Handler(ear, &Ear::Hit);
    hub.OnBulletHitActor += Handler(ear, &Ear::Hit);
    hub.OnStartMove += Handler(ear, &Ear::Move);
    const std::string uid = "a token long enough to live on the heap";
    const std::vector<Vector2> path{{1, 0}};
    const MoveCallback moved = [raw = ear.Get()](Vector2 point) { raw->Moved(point); };
    alignas(std::max_align_t) std::byte stand[64]{}; // the hub only passes its arguments on
    Actor& actor = *reinterpret_cast<Actor*>(stand);
    auto& wrap = *reinterpret_cast<ProjectileHitActorDataWrap*>(stand);

    const long before = t_allocations;
    bool die = true;
    hub.NotifyOnCheckInterceptDie(actor, die);
    // The answers are kept in locals and checked after the count, so that the test framework's own
    // work cannot add to it.
    const bool answered = hub.NotifyDirInput({}, {1, 0});
    const bool unanswered = hub.NotifyTryPushSth({}, {1, 0});
    hub.NotifyBattleEndWithLevel(true);
    hub.NotifyOnDieAnimationEnd(uid);
    hub.NotifyBulletHitActor(wrap);
    hub.NotifyStartMove(path, moved, nullptr);
    hub.NotifyBeamResume(*reinterpret_cast<BeamSkill*>(stand));
    hub.NotifyOnMagnetAll();
    EXPECT_EQ(t_allocations - before, 0);

    EXPECT_TRUE(die);
    EXPECT_TRUE(answered);
    EXPECT_FALSE(unanswered);
    // Step and Plain give 2, the uid's length is 39, Hit runs for both the before and the main
    // event, and Moved adds 1: 44.
    EXPECT_EQ(ear->heard, 2 + static_cast<int>(uid.size()) + 2 + 1);
}

} // namespace

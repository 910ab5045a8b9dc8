#include "base/HugePages.h"

#ifdef __linux__
#include <sys/mman.h>
#endif
#if defined(__GLIBC__)
#include <malloc.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <limits>
#include <utility>
#endif

namespace Base::HugePages {

void Advise([[maybe_unused]] void* start, [[maybe_unused]] size_t size)
{
#ifdef __linux__
    madvise(start, size, MADV_HUGEPAGE);
#endif
}

#if defined(__linux__) && defined(__GLIBC__)
namespace {

bool heapAdvised = false;
uintptr_t heapStart = 0; // found once, as the heap never moves its start

// The largest block that may still come from the heap rather than a mapping of its own.
constexpr size_t LargestHeapBlock = size_t{32} << 20;
static_assert(HeapReach * 2 <= static_cast<size_t>(std::numeric_limits<int>::max()), "mallopt takes an int");

// Grows the heap by its whole reach at once and advises all of it. A block as large as any that the heap keeps can
// only come from new room at its top, and once freed it is part of that room; the volatile pointer keeps the compiler
// from dropping the pair.
void TakeRoom()
{
    void* volatile room = std::malloc(LargestHeapBlock - 4096);
    std::free(room);
    const auto top = reinterpret_cast<uintptr_t>(sbrk(0));
    if (heapStart == 0) {
        const auto pageSize = static_cast<uintptr_t>(sysconf(_SC_PAGESIZE));
        heapStart = (top - mallinfo2().arena) / pageSize * pageSize;
    }
    Advise(reinterpret_cast<void*>(heapStart), top - heapStart);
}

} // namespace
#endif

void AdviseHeap()
{
#if defined(__linux__) && defined(__GLIBC__)
    if (Sanitized || std::exchange(heapAdvised, true))
        return;
    // The heap grows by the reach beyond a request, gives back only what lies beyond twice that unless it is trimmed,
    // and keeps large blocks too.
    mallopt(M_TOP_PAD, static_cast<int>(HeapReach));
    mallopt(M_TRIM_THRESHOLD, static_cast<int>(HeapReach * 2));
    mallopt(M_MMAP_THRESHOLD, static_cast<int>(LargestHeapBlock));
    // Blocks that the loading threads make are read by the main thread's frames, so they share the one heap.
    mallopt(M_ARENA_MAX, 1);
    TakeRoom();
#endif
}

void TrimHeap()
{
#if defined(__GLIBC__)
    // The trim cuts the room back as well, and a heap that grew again from there would lie on small pages.
    malloc_trim(0);
#if defined(__linux__)
    if (heapAdvised)
        TakeRoom();
#endif
#endif
}

} // namespace Base::HugePages

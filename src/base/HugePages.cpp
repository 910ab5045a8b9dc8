#include "base/HugePages.h"

#ifdef __linux__
#include <sys/mman.h>
#endif
#if defined(__GLIBC__)
#include <malloc.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <utility>
#endif

namespace Base::HugePages {

void Advise([[maybe_unused]] void* start, [[maybe_unused]] size_t size)
{
#ifdef __linux__
    madvise(start, size, MADV_HUGEPAGE);
#endif
}

void AdviseHeap()
{
#if defined(__linux__) && defined(__GLIBC__)
    if (Sanitized)
        return;
    static bool advised = false;
    if (std::exchange(advised, true))
        return;
    // The largest block that may still come from the heap rather than a mapping of its own.
    constexpr size_t LargestHeapBlock = size_t{32} << 20;
    // The heap grows by the reach beyond a request, gives back only what lies beyond twice that, and keeps large
    // blocks too.
    mallopt(M_TOP_PAD, static_cast<int>(HeapReach));
    mallopt(M_TRIM_THRESHOLD, static_cast<int>(HeapReach * 2));
    mallopt(M_MMAP_THRESHOLD, static_cast<int>(LargestHeapBlock));
    // Blocks that the loading threads make are read by the main thread's frames, so they share the one heap.
    mallopt(M_ARENA_MAX, 1);
    // One block beyond what is left makes the heap grow by the whole reach now; freed, it is room again. It is held
    // through a volatile pointer, or the compiler may drop the pair.
    void* volatile room = std::malloc(LargestHeapBlock - 4096);
    std::free(room);
    const auto top = reinterpret_cast<uintptr_t>(sbrk(0));
    const uintptr_t pageSize = static_cast<uintptr_t>(sysconf(_SC_PAGESIZE));
    const uintptr_t start = (top - mallinfo2().arena) / pageSize * pageSize;
    Advise(reinterpret_cast<void*>(start), top - start);
#endif
}

} // namespace Base::HugePages

#include "base/HugePages.h"

#include <cstdint>
#include <cstdlib>

#ifdef __linux__
#include <sys/mman.h>
#include <unistd.h>
#endif
#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace Base::HugePages {

void Advise([[maybe_unused]] void* start, [[maybe_unused]] size_t size)
{
#ifdef __linux__
    madvise(start, size, MADV_HUGEPAGE);
#endif
}

void ForGeneralHeap()
{
#if defined(__GLIBC__) && defined(__linux__)
    if (Sanitized)
        return;
    constexpr size_t Run = size_t{512} << 20; // address space: pages are backed as they are first touched
    constexpr int LargestInHeap = 32 << 20;   // the most that the heap accepts
    mallopt(M_MMAP_THRESHOLD, LargestInHeap);
    mallopt(M_TOP_PAD, static_cast<int>(Run));

    constexpr uintptr_t Page = 4096;
    auto* const before = static_cast<std::byte*>(sbrk(0));
    // More than the young heap has left makes it grow by the whole run. Volatile, or the pair is left out.
    void* volatile probe = std::malloc(LargestInHeap / 2);
    std::free(probe);
    auto* const after = static_cast<std::byte*>(sbrk(0));
    std::byte* const start = before - reinterpret_cast<uintptr_t>(before) % Page;
    if (after > start)
        Advise(start, static_cast<size_t>(after - start));
#endif
}

} // namespace Base::HugePages

#include "base/ObjectHeap.h"

#include "base/HugePages.h"

#include <array>
#include <new>
#include <utility>

#ifdef __linux__
#include <sys/mman.h>
#endif

namespace Base {
namespace {

constexpr size_t Granule = 16; // also the alignment of every block
// A block of a cache line or more starts on a line and fills whole lines. So what an object keeps together in one
// line's span at a multiple of 64 bytes from its start, its first line above all, costs one line to read and not two.
constexpr size_t Line = 64;
constexpr size_t Classes = ObjectHeap::LargestBlock / Granule;
constexpr size_t HugePage = size_t{2} << 20;
// Address space only: a page is backed when it is first touched.
constexpr size_t RegionSize = size_t{256} << 20;

struct FreeBlock {
    FreeBlock* next;
};

struct Heap {
    std::array<FreeBlock*, Classes> free{};
    // The part of the current region that no block has used yet.
    std::byte* next = nullptr;
    std::byte* end = nullptr;
    int64_t taken = 0;
};

// Constant-initialised, so that Objects made by other static initialisers find it ready.
constinit Heap g_heap{};

void OpenRegion(Heap& heap)
{
#ifdef __linux__
    // One huge page more than needed, to start on a huge page's boundary.
    void* mapped = mmap(nullptr, RegionSize + HugePage, PROT_READ | PROT_WRITE,
                        MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
    if (mapped == MAP_FAILED)
        throw std::bad_alloc();
    auto* const first = static_cast<std::byte*>(mapped);
    const auto skipped = (HugePage - reinterpret_cast<uintptr_t>(first) % HugePage) % HugePage;
    std::byte* const start = first + skipped;
    if (skipped > 0)
        munmap(first, skipped);
    munmap(start + RegionSize, HugePage - skipped);
    HugePages::Advise(start, RegionSize);
#else
    auto* const start = static_cast<std::byte*>(::operator new(RegionSize, std::align_val_t{Granule}));
#endif
    heap.next = start;
    heap.end = start + RegionSize;
}

size_t BlockSize(size_t size)
{
    const size_t granules = size == 0 ? Granule : (size + Granule - 1) / Granule * Granule;
    return granules < Line ? granules : (granules + Line - 1) / Line * Line;
}

size_t ClassOf(size_t size)
{
    return BlockSize(size) / Granule - 1;
}

} // namespace

void* ObjectHeap::Take(size_t size)
{
    if (HugePages::Sanitized || size > LargestBlock)
        return ::operator new(size);
    Heap& heap = g_heap;
    const size_t index = ClassOf(size);
    if (FreeBlock* block = heap.free[index]) {
        heap.free[index] = block->next;
        ++heap.taken;
        return block;
    }
    const size_t bytes = BlockSize(size);
    // The few bytes skipped to reach a line are left unused.
    const size_t skip = bytes < Line ? 0 : (Line - reinterpret_cast<uintptr_t>(heap.next) % Line) % Line;
    if (static_cast<size_t>(heap.end - heap.next) < skip + bytes) {
        OpenRegion(heap);
        return Take(size);
    }
    ++heap.taken;
    heap.next += skip;
    return std::exchange(heap.next, heap.next + bytes);
}

void ObjectHeap::Give(void* block, size_t size) noexcept
{
    if (!block)
        return;
    if (HugePages::Sanitized || size > LargestBlock) {
        ::operator delete(block);
        return;
    }
    FreeBlock*& free = g_heap.free[ClassOf(size)];
    free = new (block) FreeBlock{free};
}

int64_t ObjectHeap::Taken()
{
    return g_heap.taken;
}

} // namespace Base

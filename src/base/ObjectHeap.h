#pragma once

#include <cstddef>
#include <cstdint>

namespace Base {

// Where Objects live. A battle walks thousands of small objects every frame, each reached through a pointer; spread
// over the general heap in small pages, nearly every one of those steps also misses the processor's page tables.
// Here blocks of one size class are handed out from long runs of memory that the system is asked to back with huge
// pages, and a freed block is kept for the next object of its class. Memory is never given back to the system.
//
// Main thread only, as Objects are. Under the address sanitizer every block comes from the general heap instead, so
// that a use after free is still caught.
class ObjectHeap {
public:
    // Blocks larger than this come from the general heap.
    static constexpr size_t LargestBlock = 4096;

    // Every block is aligned to 16 bytes, and one of more than 48 bytes to a cache line.
    static void* Take(size_t size);
    // `size` is the one that the block was taken with.
    static void Give(void* block, size_t size) noexcept;

    // How many blocks this heap has handed out in the life of the process, for meters of allocations. Larger blocks,
    // and all of them under the address sanitizer, come from the general heap through operator new, and count there.
    static int64_t Taken();
};

} // namespace Base

#pragma once

#include <cstddef>

namespace Base::HugePages {

// A battle steps through thousands of objects a frame. Spread over small pages they span more pages than the processor
// keeps translations for, so that many of those steps also wait for a walk of the page tables; huge pages cut that
// out. All of this is advice: where the system has none to give, memory is backed by small pages as before.

// True where the address sanitizer keeps a heap of its own, which must then be left alone.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool Sanitized = true;
#elif defined(__has_feature)
constexpr bool Sanitized = __has_feature(address_sanitizer);
#else
constexpr bool Sanitized = false;
#endif

// Asks for huge pages behind memory that this process has mapped; `start` is on a page's boundary.
void Advise(void* start, size_t size);

// Does the same for the general heap, where vectors, strings and the content's data live: it takes room for all that a
// game grows to at once, so that the one range asked for holds it all, and keeps large blocks and the loading threads'
// blocks in that heap too. Call it once at start-up, on the main thread, before the content is loaded.
void AdviseHeap();
// Gives the system back the pages of the general heap that nothing holds, as a trim does, and takes the heap's room
// again if AdviseHeap took it before; any thread may be allocating meanwhile.
void TrimHeap();
// How far that room reaches: address space only, as for the heap of Objects, since a page is backed when it is first
// touched.
constexpr size_t HeapReach = size_t{256} << 20;

} // namespace Base::HugePages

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

// Does the same for the general heap, where vectors, strings and the content's data live: it takes the room for all
// that a game grows to at once, and keeps it, so that the one range asked for holds it all. Call it once at start-up,
// on the main thread, before the content is loaded.
void AdviseHeap();
// How far that room reaches: address space only, as for the heap of Objects, since a page is backed when it is first
// touched. Whoever trims the heap keeps this much of it, or the heap would shrink and grow back without the advice.
constexpr size_t HeapReach = size_t{256} << 20;

} // namespace Base::HugePages

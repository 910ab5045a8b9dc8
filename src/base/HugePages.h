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

// The C library puts its heap on huge pages only when told so before the process starts: the loader reads that
// setting once, from the environment. So the program starts itself again, with the setting added, from the top of
// `main`, before it has done anything that it would have to undo; the restarted process then puts the environment
// back as it was given. Nothing happens where the setting is there already, under the address sanitizer or valgrind,
// or with rights gained at the start; where the restart fails, the program goes on as it is, on small pages.
void RestartWithHugeHeap(char** argv);

} // namespace Base::HugePages

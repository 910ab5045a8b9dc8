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

} // namespace Base::HugePages

#pragma once

#include <cstddef>
#include <vector>

// A frame walks thousands of small objects, and would spend most of its time waiting for each to arrive from memory. So
// the long loops ask for the ones that they will reach a few turns later. A prefetch reads nothing: null is harmless.
namespace Engine {

// How many turns ahead a loop asks. What hangs off an object is asked for at half the distance, once that has arrived.
constexpr size_t PrefetchDistance = 8;

inline void PrefetchBytes(const void* first, size_t size)
{
    constexpr size_t CacheLine = 64;
    for (size_t offset = 0; first && offset < size; offset += CacheLine)
        __builtin_prefetch(static_cast<const char*>(first) + offset);
    // Or g++ finds that the function has no effect, and drops the calls.
    asm volatile("");
}

// As PrefetchBytes, but also for the last line that the bytes touch, which it leaves out when they start inside a line.
inline void PrefetchLines(const void* first, size_t size)
{
    PrefetchBytes(first, size);
    if (first && size > 0)
        __builtin_prefetch(static_cast<const char*>(first) + size - 1);
}

template <class T>
void Prefetch(const T* object)
{
    PrefetchBytes(object, sizeof(T));
}

template <class T>
void Prefetch(const std::vector<T>& items)
{
    PrefetchBytes(items.data(), items.size() * sizeof(T));
}

template <class T>
void PrefetchLines(const std::vector<T>& items)
{
    PrefetchLines(items.data(), items.size() * sizeof(T));
}

} // namespace Engine

/*
 * Counts allocations by replacing the global operator new and delete, and reads processor time
 * from the system's clocks. A Meter notes both readings when it is made, and its methods return
 * the difference from then to now, so it can be read more than once.
 */
#include "game/Meter.h"

#include "base/ObjectHeap.h"

#include <sys/resource.h>

#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <new>

namespace {

// Each thread has its own count, so counting needs no lock and a Meter does not see operator new
// calls of other threads.
thread_local int64_t t_allocations = 0;

// Calls of operator new on this thread and blocks for Objects, which only the main thread makes.
int64_t Allocated()
{
    return t_allocations + Base::ObjectHeap::Taken();
}

double MillisecondsOf(clockid_t clock)
{
    timespec now{};
    clock_gettime(clock, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

} // namespace

// Not inlined, or g++ pairs a `new` with the `free` below and warns.
[[gnu::noinline]] void* operator new(size_t size)
{
    // The size is raised to at least 1 because malloc(0) may return null, which would look like a
    // failure.
    ++t_allocations;
    if (void* memory = std::malloc(std::max<size_t>(size, 1)))
        return memory;
    throw std::bad_alloc();
}

[[gnu::noinline]] void* operator new(size_t size, const std::nothrow_t&) noexcept
{
    ++t_allocations;
    return std::malloc(std::max<size_t>(size, 1));
}

[[gnu::noinline]] void operator delete(void* memory) noexcept
{
    std::free(memory);
}

[[gnu::noinline]] void operator delete(void* memory, size_t) noexcept
{
    std::free(memory);
}

namespace Velmora {

Meter::Meter() : m_milliseconds(MillisecondsOf(CLOCK_THREAD_CPUTIME_ID)), m_allocations(Allocated()) {}

double Meter::Milliseconds() const
{
    return MillisecondsOf(CLOCK_THREAD_CPUTIME_ID) - m_milliseconds;
}

double Meter::Allocations() const
{
    return static_cast<double>(Allocated() - m_allocations);
}

double Meter::ProcessMilliseconds()
{
    return MillisecondsOf(CLOCK_PROCESS_CPUTIME_ID);
}

double Meter::PeakResidentMegabytes()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    // Linux gives ru_maxrss in kilobytes.
    return static_cast<double>(usage.ru_maxrss) / 1024;
}

double Percentile(std::vector<double> samples, double share)
{
    std::ranges::sort(samples);
    // The index is rounded down: with 30 samples, 0.5 * 29 = 14.5 picks index 14. There must be at
    // least one sample.
    return samples.at(static_cast<size_t>(share * static_cast<double>(samples.size() - 1)));
}

} // namespace Velmora

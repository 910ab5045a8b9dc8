#pragma once

#include <cstdint>
#include <vector>

namespace Velmora {

// What this thread has spent since the meter was made. It counts processor time, which other programs on the machine
// disturb far less than they do the time on the wall.
class Meter {
public:
    Meter();

    double Milliseconds() const;
    // Calls of operator new, and blocks taken for Objects.
    double Allocations() const;

    // Of the whole process, since its launch.
    static double ProcessMilliseconds();
    static double PeakResidentMegabytes();

private:
    double m_milliseconds;
    int64_t m_allocations;
};

// The sample that `share` of all the samples lie below: 0.5 gives the median and 1 the largest.
double Percentile(std::vector<double> samples, double share);

} // namespace Velmora

#pragma once

#include "base/DateTime.h"

// The only way to ask for the time, so that tests and scripted play can replace it. Any thread may read it.
namespace Base::Clock {

DateTime UtcNow();
DateTime LocalNow();
DateTime ToLocal(DateTime utc);

// Real seconds since the program started. They never go back and never stop.
double Seconds();

// From now on time moves only by Advance, Seconds counts from 0, and local time is UTC.
void UseVirtual(DateTime utcStart);
void Advance(double seconds);
// Back to the real time, and to Seconds since the program started.
void UseReal();
bool IsVirtual();

} // namespace Base::Clock

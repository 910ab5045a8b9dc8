#pragma once

#include "base/Object.h"

// Real-time stopwatches, one for each object, which run on through menus and pause. They measure a run's play time.
namespace Velmora::TimerUtils {

// From now on every run that starts restarts the stopwatch of its player.
void Regist();

// Starts or restarts the object's stopwatch.
void Log(const Base::Object& obj);

// The seconds since the last Log or Take, from which it counts afresh. 0 for an object that has no stopwatch.
double Take(const Base::Object& obj);

} // namespace Velmora::TimerUtils

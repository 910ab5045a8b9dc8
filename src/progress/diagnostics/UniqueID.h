#pragma once

#include <string>

namespace Velmora::UniqueID {

// "seconds_counter": the seconds since 2020 in local time, and a counter within that second. Main thread only.
std::string Create();

} // namespace Velmora::UniqueID

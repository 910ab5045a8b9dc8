#pragma once

#include "base/Vector2.h"

namespace Drive {

// Where a plain player would walk now, judging by what is on the screen: away from enemies and the boss ring, towards
// drops, and near enough for the organs to reach. Zero means standing still. `heading` is the last choice.
Base::Vector2 ChooseHeading(Base::Vector2 heading);

} // namespace Drive

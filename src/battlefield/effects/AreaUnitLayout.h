#pragma once

#include "shell/Prelude.h"

// Where the units of an area stand, relative to its centre. The draws are unseeded.
namespace Velmora::AreaUnitLayout {

// Rings round the centre. The densities are rings to a unit of radius, and points to a unit of a ring's length.
std::vector<Vector2> Rings(float radius, float ringDensity, float pointDensity, float jitter);

// One of a few ready-made even scatters, nearest point first. An area larger than they are gets one stretched.
std::vector<Vector2> Scatter(float radius);

} // namespace Velmora::AreaUnitLayout

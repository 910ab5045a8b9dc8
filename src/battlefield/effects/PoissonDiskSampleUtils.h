#pragma once

#include "shell/Prelude.h"

// Scatters points evenly, but without a visible order. The draws are unseeded.
namespace Velmora::PoissonDiskSampleUtils {

// Candidates tried round each point.
inline constexpr int deep = 20;

bool IsInputsValid(float minDist, float sampleRange);

// The sampled square repeats itself: a coordinate is first wrapped into [0, `ceiledSampleRange`), and a cell index
// into [0, `gridLength`).
float WrapRepeatFloat(float f, float range);
int PositionToGridIndex(float f, float gridCellSize, float ceiledSampleRange);
int WrapIndex(int index, int gridLength);

// Points in a square from the origin to `sampleRange`, usually `minDist` apart and never less than 0.7 of that. None
// for inputs that are not valid.
std::vector<Vector2> Generate(float minDist, float sampleRange);

} // namespace Velmora::PoissonDiskSampleUtils

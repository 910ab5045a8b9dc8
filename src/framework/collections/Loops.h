#pragma once

#include <cstdint>
#include <functional>

// Loops over integer ranges and walks over grid cells. Ranges exclude their end. A loop asks its continue condition
// before each step; a walk asks once at the start and again after each cell.
namespace Dravik::FC {

enum class SquareForSeq : std::int32_t { Default = 0, PerpendicularFirst = 1 };

using IndexVisitor = std::function<void(int)>;
using CellVisitor = std::function<void(int x, int y)>;
using ContinueCondition = std::function<bool()>;

void For(int end, const IndexVisitor& f, const ContinueCondition& continueCondition = {});
void For(int start, int end, const IndexVisitor& f, const ContinueCondition& continueCondition = {});
// Counts down when `end` is below `start`.
void ForFromTo(int start, int end, const IndexVisitor& f, const ContinueCondition& continueCondition = {});

void For2(int end1, int end2, const CellVisitor& f, const ContinueCondition& continueCondition = {});
void For2(int start1, int end1, int start2, int end2, const CellVisitor& f,
          const ContinueCondition& continueCondition = {});
void ForFromTo2(int start1, int end1, int start2, int end2, const CellVisitor& f,
                const ContinueCondition& continueCondition = {});

// The border of a rectangle, bounds included. One that is a single cell wide or high visits cells twice.
void RectFor(int left, int right, int bottom, int top, const CellVisitor& f,
             const ContinueCondition& continueCondition = {});
void RectForCenterAt(int cx, int cy, int halfW, int halfH, const CellVisitor& f,
                     const ContinueCondition& continueCondition = {});

// The square ring at Chebyshev distance `r`, and the rings of a range of distances.
void SquareFor(int cx, int cy, int r, const CellVisitor& f, SquareForSeq seq = SquareForSeq::Default,
               const ContinueCondition& continueCondition = {});
void SquareFor2(int cx, int cy, int start_r, int end_r, const CellVisitor& f, SquareForSeq seq = SquareForSeq::Default,
                const ContinueCondition& continueCondition = {});

// The diamond ring at Manhattan distance `r`, and the rings of a range of distances.
void ObliqueSquareFor(int cx, int cy, int r, const CellVisitor& f, const ContinueCondition& continueCondition = {});
void ObliqueSquareFor2(int cx, int cy, int start_r, int end_r, const CellVisitor& f,
                       const ContinueCondition& continueCondition = {});

} // namespace Dravik::FC

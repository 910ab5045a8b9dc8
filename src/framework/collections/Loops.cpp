/*
 * Runs the index loops and the grid walks. Every index loop ends in ForFromTo, and the
 * two-dimensional ones nest one index loop inside another. The rectangle, square and diamond walks
 * go through Walk, which carries a single "still going" flag from cell to cell and from ring to
 * ring.
 */
#include "framework/collections/Loops.h"

#include <optional>

namespace Dravik::FC {

namespace {

// Hands cells to a visitor until the continue condition first says no, and ignores the rest.
class Walk {
public:
    // Keeps references to both callbacks, so a Walk must not outlive the call that received them.
    Walk(const CellVisitor& visitor, const ContinueCondition& condition)
        : m_visitor(visitor), m_condition(condition), m_going(!condition || condition())
    {
    }

    // The two sides row by row, then the bottom and the top between them.
    void Border(int left, int right, int bottom, int top, std::optional<int> skippedX = {},
                std::optional<int> skippedY = {})
    {
        for (int y = bottom; y <= top && m_going; ++y) {
            // An absent skip value never equals a coordinate, so nothing is left out then.
            if (y != skippedY) {
                Visit(left, y);
                Visit(right, y);
            }
        }
        // The corners belong to the loop above, so this one stays strictly between them. Border(0,
        // 2, 0, 2) visits six cells there and (1, 0) and (1, 2) here.
        for (int x = left + 1; x < right && m_going; ++x) {
            if (x != skippedX) {
                Visit(x, bottom);
                Visit(x, top);
            }
        }
    }

    void Square(int cx, int cy, int r, SquareForSeq seq)
    {
        // Radius 0 goes to Tips even in the default order, because Border would visit the centre
        // twice.
        if (r > 0 && seq == SquareForSeq::Default) {
            Border(cx - r, cx + r, cy - r, cy + r);
            return;
        }
        Tips(cx, cy, r);
        // Tips has already visited the four cells on the axes, so the centre's row and column are
        // skipped. With r = 1 only the four corners remain.
        if (r > 0)
            Border(cx - r, cx + r, cy - r, cy + r, cx, cy);
    }

    void Diamond(int cx, int cy, int r)
    {
        Tips(cx, cy, r);
        // Starts at 1 and stops before r, since both ends are tips. For r = 2 around (0, 0), the
        // tips are followed by (-1, 1), (-1, -1), (1, 1) and (1, -1).
        for (int i = 1; i < r && m_going; ++i) {
            Visit(cx - r + i, cy + i);
            Visit(cx - r + i, cy - i);
            Visit(cx + r - i, cy + i);
            Visit(cx + r - i, cy - i);
        }
    }

private:
    // The cells of a ring that lie on the axes: only the centre when `r` is 0, and none below that.
    void Tips(int cx, int cy, int r)
    {
        if (r == 0) {
            Visit(cx, cy);
        } else if (r > 0) {
            Visit(cx - r, cy);
            Visit(cx + r, cy);
            Visit(cx, cy + r);
            Visit(cx, cy - r);
        }
    }

    void Visit(int x, int y)
    {
        // The loops test the flag once per group of visits, so a stop in mid-group has to be
        // caught here.
        if (!m_going)
            return;
        m_visitor(x, y);
        // Once this turns false the condition is not asked again.
        m_going = !m_condition || m_condition();
    }

    const CellVisitor& m_visitor;
    const ContinueCondition& m_condition;
    bool m_going;
};

} // namespace

void For(int end, const IndexVisitor& f, const ContinueCondition& continueCondition)
{
    For(0, end, f, continueCondition);
}

void For(int start, int end, const IndexVisitor& f, const ContinueCondition& continueCondition)
{
    // Without this test a reversed range such as For(3, 0) would count down instead of doing
    // nothing.
    if (start < end)
        ForFromTo(start, end, f, continueCondition);
}

void ForFromTo(int start, int end, const IndexVisitor& f, const ContinueCondition& continueCondition)
{
    // From 3 to 0 this visits 3, 2, 1. Equal bounds visit nothing and never ask the condition.
    const int step = start <= end ? 1 : -1;
    for (int i = start; i != end && (!continueCondition || continueCondition()); i += step)
        f(i);
}

void For2(int end1, int end2, const CellVisitor& f, const ContinueCondition& continueCondition)
{
    For2(0, end1, 0, end2, f, continueCondition);
}

void For2(int start1, int end1, int start2, int end2, const CellVisitor& f, const ContinueCondition& continueCondition)
{
    const auto column = [&](int i) {
        For(
            start2, end2, [&](int j) { f(i, j); }, continueCondition);
    };
    // Both levels ask the condition, so it must keep saying no to end the whole nest, not just one
    // column.
    For(start1, end1, column, continueCondition);
}

void ForFromTo2(int start1, int end1, int start2, int end2, const CellVisitor& f,
                const ContinueCondition& continueCondition)
{
    const auto column = [&](int i) {
        ForFromTo(
            start2, end2, [&](int j) { f(i, j); }, continueCondition);
    };
    ForFromTo(start1, end1, column, continueCondition);
}

void RectFor(int left, int right, int bottom, int top, const CellVisitor& f, const ContinueCondition& continueCondition)
{
    Walk(f, continueCondition).Border(left, right, bottom, top);
}

void RectForCenterAt(int cx, int cy, int halfW, int halfH, const CellVisitor& f,
                     const ContinueCondition& continueCondition)
{
    RectFor(cx - halfW, cx + halfW, cy - halfH, cy + halfH, f, continueCondition);
}

void SquareFor(int cx, int cy, int r, const CellVisitor& f, SquareForSeq seq,
               const ContinueCondition& continueCondition)
{
    Walk(f, continueCondition).Square(cx, cy, r, seq);
}

void SquareFor2(int cx, int cy, int start_r, int end_r, const CellVisitor& f, SquareForSeq seq,
                const ContinueCondition& continueCondition)
{
    // One Walk serves all rings, so a stop in one ring silences the later ones. Negative radii
    // visit nothing.
    Walk walk(f, continueCondition);
    for (int r = start_r; r < end_r; ++r)
        walk.Square(cx, cy, r, seq);
}

void ObliqueSquareFor(int cx, int cy, int r, const CellVisitor& f, const ContinueCondition& continueCondition)
{
    Walk(f, continueCondition).Diamond(cx, cy, r);
}

void ObliqueSquareFor2(int cx, int cy, int start_r, int end_r, const CellVisitor& f,
                       const ContinueCondition& continueCondition)
{
    Walk walk(f, continueCondition);
    for (int r = start_r; r < end_r; ++r)
        walk.Diamond(cx, cy, r);
}

} // namespace Dravik::FC

/*
 * Fills a square with random points that keep their distance, by growing outwards from a first
 * random point. Generate draws candidates round the points it already has, and Torus accepts one
 * if its grid cell and the neighbouring cells are free. The grid wraps at its edges, so points
 * near opposite sides also keep apart.
 */
#include "battlefield/effects/PoissonDiskSampleUtils.h"

#include "base/Entropy.h"

namespace Velmora::PoissonDiskSampleUtils {

namespace {

// A square that wraps round at its edges, in cells small enough to hold one point each.
class Torus {
public:
    Torus(float minDist, float sampleRange)
        : m_cellSize(minDist / std::sqrt(2.0f)),
          m_cells(CeilToInt(sampleRange / m_cellSize)),
          m_taken(static_cast<size_t>(m_cells) * static_cast<size_t>(m_cells))
    {
    }

    float Side() const { return m_cellSize * static_cast<float>(m_cells); }
    Vector2 Wrap(Vector2 point) const { return {WrapRepeatFloat(point.x), WrapRepeatFloat(point.y)}; }

    // Takes the cell of a wrapped point, unless it or one of its neighbours is taken.
    bool Claim(Vector2 point)
    {
        const int x = PositionToGridIndex(point.x);
        const int y = PositionToGridIndex(point.y);
        // Cells are compared, not distances. Points in accepted cells have at least one whole cell
        // between them, which is 0.707 of `minDist`.
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx)
                if (m_taken[Cell(x + dx, y + dy)])
                    return false;
        m_taken[Cell(x, y)] = true;
        return true;
    }

private:
    float WrapRepeatFloat(float value) const { return PoissonDiskSampleUtils::WrapRepeatFloat(value, Side()); }
    int PositionToGridIndex(float value) const
    {
        // Rounding can bring a wrapped value up to the side itself, which would give an index one
        // past the last cell.
        return Clamp(PoissonDiskSampleUtils::PositionToGridIndex(value, m_cellSize, Side()), 0, m_cells - 1);
    }
    size_t Cell(int x, int y) const
    {
        return static_cast<size_t>(WrapIndex(y, m_cells)) * static_cast<size_t>(m_cells) +
               static_cast<size_t>(WrapIndex(x, m_cells));
    }

    float m_cellSize;
    int m_cells;
    std::vector<bool> m_taken;
};

} // namespace

bool IsInputsValid(float minDist, float sampleRange)
{
    return 0 < minDist && minDist < sampleRange;
}

float WrapRepeatFloat(float f, float range)
{
    // Rounding down also brings negatives into the range: -1 in a range of 10 becomes 9.
    return f - std::floor(f / range) * range;
}

int PositionToGridIndex(float f, float gridCellSize, float ceiledSampleRange)
{
    return FloorToInt(WrapRepeatFloat(f, ceiledSampleRange) / gridCellSize);
}

int WrapIndex(int index, int gridLength)
{
    // The remainder takes the sign of the index, so -1 in a grid of 15 gives -1 and is moved to
    // 14.
    const int remainder = index % gridLength;
    return remainder < 0 ? remainder + gridLength : remainder;
}

std::vector<Vector2> Generate(float minDist, float sampleRange)
{
    if (!IsInputsValid(minDist, sampleRange))
        return {};
    Torus square(minDist, sampleRange);
    const float x = Entropy::Range(0.0f, square.Side());
    const float y = Entropy::Range(0.0f, square.Side());
    std::vector<Vector2> points{{x, y}};
    square.Claim(points[0]);

    // The list grows during the loop, so it is walked by index. It ends because an accepted point
    // uses up one of a limited number of cells.
    for (size_t next = 0; next < points.size(); ++next) {
        for (int attempt = 0; attempt < deep; ++attempt) {
            const Vector2 heading = Vector2::FromAngle(Entropy::Range(0.0f, 360.0f));
            const Vector2 candidate = square.Wrap(points[next] + heading * Entropy::Range(minDist, 2 * minDist));
            if (square.Claim(candidate))
                points.push_back(candidate);
        }
    }
    // The grid is rounded up to whole cells, so points can lie beyond the requested range.
    // Dropping them can leave the list empty when the range barely exceeds `minDist`.
    std::erase_if(points, [&](Vector2 point) { return point.x > sampleRange || point.y > sampleRange; });
    return points;
}

} // namespace Velmora::PoissonDiskSampleUtils

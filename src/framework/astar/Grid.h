#pragma once

#include "base/Error.h"

#include <algorithm>
#include <vector>

namespace Dravik::AStar {

// A rectangle of cells of a fixed size. Reaching outside it throws.
template <class T>
class Grid {
public:
    Grid(int width, int height) : m_width(width), m_height(height)
    {
        if (width < 0 || height < 0)
            Base::Fail("invalid grid size {} x {}", width, height);
        m_cells.resize(static_cast<std::size_t>(width) * height);
    }

    int Width() const { return m_width; }
    int Height() const { return m_height; }
    bool Holds(int x, int y) const { return x >= 0 && x < m_width && y >= 0 && y < m_height; }

    T& At(int x, int y) { return m_cells[IndexAt(x, y)]; }
    const T& At(int x, int y) const { return m_cells[IndexAt(x, y)]; }

private:
    std::size_t IndexAt(int x, int y) const
    {
        if (!Holds(x, y))
            Base::Fail("cell ({}, {}) is out of range", x, y);
        return static_cast<std::size_t>(x) * m_height + y;
    }

    int m_width;
    int m_height;
    std::vector<T> m_cells;
};

} // namespace Dravik::AStar

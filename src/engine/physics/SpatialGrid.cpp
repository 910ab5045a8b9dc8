/*
 * Fills and empties a grid in which each cell is the head of a linked list of entries. A small box
 * gets an entry in each cell that it covers, while a large one is stored once and only marks its
 * cells. The links are places in the entry vector, so the heads and the entries must be cleared
 * together.
 */
#include "engine/physics/SpatialGrid.h"

#include <utility>

namespace Engine {

void SpatialGrid::Clear()
{
    // Only the heads of the filled cells are set.
    for (size_t row = 0; row < Side; ++row) {
        // `filled & (filled - 1)` drops the lowest set bit, so 0b1100 visits column 2 and then 3.
        for (uint64_t filled = std::exchange(m_filledCells[row], 0); filled != 0; filled &= filled - 1) {
            m_heads[row * Side + static_cast<size_t>(std::countr_zero(filled))] = 0;
        }
    }
    m_largeCells.fill(0);
    m_entries.clear();
    m_large.clear();
}

void SpatialGrid::Insert(uint32_t id, const Box& box, int kind)
{
    constexpr int MostCellsAcross = 8;
    const Cells cells = CellsOf(box);
    const uint64_t columns = Columns(cells);
    const uint32_t kindBit = 1U << kind;
    const auto left = static_cast<int16_t>(cells.left);
    const auto bottom = static_cast<int16_t>(cells.bottom);
    // A box from cell 10 to 17 covers eight and is still linked; one that reaches 18 is large.
    if (cells.right - cells.left >= MostCellsAcross || cells.top - cells.bottom >= MostCellsAcross) {
        m_large.push_back({box, id, 0, kindBit, left, bottom});
        // After 64 rows the wrapped rows would only repeat.
        for (int y = cells.bottom; y <= std::min(cells.top, cells.bottom + Side - 1); ++y) {
            m_largeCells[Row(y)] |= columns;
        }
        return;
    }
    for (int y = cells.bottom; y <= cells.top; ++y) {
        m_filledCells[Row(y)] |= columns;
        for (int x = cells.left; x <= cells.right; ++x) {
            int32_t& head = m_heads[Slot(x, y)];
            m_entries.push_back({box, id, head, kindBit, left, bottom});
            head = static_cast<int32_t>(m_entries.size());
        }
    }
}

} // namespace Engine

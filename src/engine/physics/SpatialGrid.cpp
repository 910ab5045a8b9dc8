#include "engine/physics/SpatialGrid.h"

namespace Engine {

void SpatialGrid::Clear()
{
    m_heads.fill(0);
    m_entries.clear();
    m_large.clear();
}

void SpatialGrid::Insert(uint32_t id, const Box& box)
{
    constexpr int MostCellsAcross = 8;
    const Cells cells = CellsOf(box);
    if (cells.right - cells.left >= MostCellsAcross || cells.top - cells.bottom >= MostCellsAcross) {
        m_large.push_back({box, id, 0, cells.left, cells.bottom});
        return;
    }
    for (int y = cells.bottom; y <= cells.top; ++y) {
        for (int x = cells.left; x <= cells.right; ++x) {
            int32_t& head = m_heads[Slot(x, y)];
            m_entries.push_back({box, id, head, cells.left, cells.bottom});
            head = static_cast<int32_t>(m_entries.size());
        }
    }
}

} // namespace Engine

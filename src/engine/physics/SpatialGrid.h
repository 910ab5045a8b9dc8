#pragma once

#include "base/Vector2.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <vector>

namespace Engine {

using namespace Base;

// Finds the boxes that overlap a box. It is filled anew for every step and allocates nothing once it has grown. The
// cells wrap round, so the world may be of any size.
class SpatialGrid {
public:
    struct Box {
        Vector2 min;
        Vector2 max;

        bool Overlaps(const Box& other) const
        {
            return (min.x <= other.max.x) & (other.min.x <= max.x) & (min.y <= other.max.y) & (other.min.y <= max.y);
        }
    };

    void Clear();
    // `kind`, 0 to 31, lets a query pass over the boxes of kinds that it does not seek.
    void Insert(uint32_t id, const Box& box, int kind = 0);

    // Calls `visit(id)` once for each overlapping box of the kinds in `kinds`, a bit for each. Large boxes come first,
    // as they were inserted; the others by the lowest row and then the leftmost column of the cells that they share
    // with `box`, and within a cell the last inserted first. Steering sums its neighbours in this order.
    template <class Visit>
    void Query(const Box& box, Visit&& visit, uint32_t kinds = ~0U) const
    {
        const Cells cells = CellsOf(box);
        const uint64_t columns = Columns(cells);
        if (!m_large.empty() && IsNearLarge(cells, columns)) {
            for (const Entry& entry : m_large) {
                if ((entry.kind & kinds) != 0 && entry.box.Overlaps(box)) {
                    visit(entry.id);
                }
            }
        }
        for (int y = cells.bottom; y <= cells.top; ++y) {
            const uint64_t filled = m_filledCells[Row(y)] & columns;
            if (filled == 0) {
                continue;
            }
            for (int x = cells.left; x <= cells.right; ++x) {
                if ((filled >> Column(x) & 1) == 0) {
                    continue;
                }
                for (int32_t link = m_heads[Slot(x, y)]; link != 0; link = m_entries[link - 1].next) {
                    // Of the cells that two boxes share, only the lowest and leftmost reports.
                    const Entry& entry = m_entries[link - 1];
                    if ((entry.kind & kinds) != 0 && entry.box.Overlaps(box) &&
                        x == std::max<int>(entry.left, cells.left) && y == std::max<int>(entry.bottom, cells.bottom)) {
                        visit(entry.id);
                    }
                }
            }
        }
    }

private:
    static constexpr int Side = 64;      // cells, as many as the bits of a word
    static constexpr float CellSize = 2; // world units: about two small actors

    struct Cells {
        int left;
        int bottom;
        int right;
        int top;
    };

    struct Entry {
        Box box;
        uint32_t id;
        int32_t next;  // index + 1 of the next entry of the cell; 0 ends the list
        uint32_t kind; // as a bit
        // Of the first cell; a cell is at most 2 * 4096.
        int16_t left;
        int16_t bottom;
    };

    static Cells CellsOf(const Box& box)
    {
        // Shifted to be positive, so that the cast rounds down; NaN goes to cell 0. Written as one loop over the four
        // coordinates, which the compiler turns into a few instructions for all of them.
        constexpr float Shift = 4096;
        const std::array coordinates{box.min.x, box.min.y, box.max.x, box.max.y};
        std::array<int, 4> cells{};
        for (size_t i = 0; i < cells.size(); ++i) {
            const float shifted = coordinates[i] / CellSize + Shift;
            const float low = shifted > 0 ? shifted : 0.0f;
            cells[i] = static_cast<int>(low < 2 * Shift ? low : 2 * Shift);
        }
        return {cells[0], cells[1], cells[2], cells[3]};
    }

    static size_t Row(int y) { return static_cast<size_t>(y & (Side - 1)); }
    static int Column(int x) { return x & (Side - 1); }
    static size_t Slot(int x, int y) { return Row(y) * Side + static_cast<size_t>(Column(x)); }

    // The bits of a row's cells from `left` to `right`, wrapped round.
    static uint64_t Columns(const Cells& cells)
    {
        const int across = cells.right - cells.left + 1;
        if (across <= 0 || across >= Side) {
            return across <= 0 ? 0 : ~uint64_t{0};
        }
        return std::rotl((uint64_t{1} << across) - 1, Column(cells.left));
    }

    // Whether a large box reaches into any of the cells.
    bool IsNearLarge(const Cells& cells, uint64_t columns) const
    {
        for (int y = cells.bottom; y <= std::min(cells.top, cells.bottom + Side - 1); ++y) {
            if ((m_largeCells[Row(y)] & columns) != 0) {
                return true;
            }
        }
        return false;
    }

    std::array<int32_t, static_cast<size_t>(Side) * Side> m_heads{};
    // A bit for each cell, a row to a word: those whose list is not empty, and those that a large box reaches into.
    // Most queries meet only empty cells and no large box, and so read little more than these.
    std::array<uint64_t, Side> m_filledCells{};
    std::array<uint64_t, Side> m_largeCells{};
    std::vector<Entry> m_entries;
    std::vector<Entry> m_large; // walls and the like, which would fill too many cells
};

} // namespace Engine

#include "engine/physics/SpatialGrid.h"

#include <gtest/gtest.h>

#include <random>
#include <tuple>

namespace Engine {
namespace {

using Box = SpatialGrid::Box;

// The grid's cells are two units wide and counted from -8192 on, which rounds a coordinate just below a cell's edge up
// to it.
int CellOf(float coordinate)
{
    return static_cast<int>(coordinate / 2 + 4096);
}

struct Filed {
    Box box;
    int kind;
    bool isLarge;
};

// What a query must report, in its order: the large boxes as they came, then the others by the lowest row and the
// leftmost column of the cells that they share with the query, the last inserted first within a cell.
std::vector<uint32_t> Expected(const std::vector<Filed>& filed, const Box& query, uint32_t kinds)
{
    std::vector<std::tuple<bool, int, int, int>> found;
    for (uint32_t id = 0; id < filed.size(); ++id) {
        const Filed& item = filed[id];
        if ((kinds >> item.kind & 1) == 0 || !item.box.Overlaps(query)) {
            continue;
        }
        if (item.isLarge) {
            found.emplace_back(false, 0, 0, static_cast<int>(id));
        } else {
            found.emplace_back(true, std::max(CellOf(item.box.min.y), CellOf(query.min.y)),
                               std::max(CellOf(item.box.min.x), CellOf(query.min.x)), -static_cast<int>(id));
        }
    }
    std::ranges::sort(found);
    std::vector<uint32_t> ids;
    for (const auto& [isSmall, row, column, id] : found) {
        ids.push_back(static_cast<uint32_t>(isSmall ? -id : id));
    }
    return ids;
}

Box RandomBox(std::mt19937& random, float least, float most)
{
    std::uniform_real_distribution<float> place(-70, 70);
    std::uniform_real_distribution<float> size(least, most);
    const Vector2 min{place(random), place(random)};
    return {min, min + Vector2{size(random), size(random)}};
}

// Every box that a query meets is reported once, in the same order whatever the grid holds beside it, also after
// boxes are added between queries, where cells wrap round, and once the grid has been cleared and filled again.
TEST(SpatialGridTest, AQueryReportsEachBoxThatItMeetsOnceAndInOrder)
{
    std::mt19937 random(7);
    SpatialGrid grid;
    for (int round = 0; round < 3; ++round) {
        grid.Clear();
        std::vector<Filed> filed;
        for (int batch = 0; batch < 4; ++batch) {
            for (int i = 0; i < 300; ++i) {
                const bool isLarge = i % 50 == 0;
                const Box box = isLarge ? RandomBox(random, 20, 40) : RandomBox(random, 0, 3);
                const int kind = i % 3;
                grid.Insert(static_cast<uint32_t>(filed.size()), box, kind);
                filed.push_back({box, kind, isLarge});
            }
            for (int i = 0; i < 200; ++i) {
                const Box query = RandomBox(random, 0, 6);
                const uint32_t kinds = i % 2 == 0 ? ~0U : 0b101U;
                std::vector<uint32_t> ids;
                grid.Query(
                    query, [&](uint32_t id) { ids.push_back(id); }, kinds);
                ASSERT_EQ(ids, Expected(filed, query, kinds)) << "round " << round << ", batch " << batch;
            }
        }
    }
}

} // namespace
} // namespace Engine

/*
 * Checks path search on an 8 by 8 grid, the map grid built for the same purpose, and a priority
 * queue whose items can change their keys. Each search is given the list of blocked cells as its
 * context and asks the cells whether they can be walked on. Find turns the resulting cells into
 * coordinates, which the tests compare with paths worked out by hand.
 */
#include "Support.h"
#include "framework/astar/MapGrid.h"

using namespace Dravik;
using namespace Dravik::AStar;

namespace {

using Point = std::pair<int, int>;
using Points = std::vector<Point>;

// The context of a search is the list of blocked cells.
struct Cell final : IPathNode<Points> {
    Point at;
    bool IsWalkable(const Points& blocked) const override
    {
        return std::count(blocked.begin(), blocked.end(), at) == 0;
    }
};

class PathSearchTest : public testing::Test {
protected:
    // Gives each cell its coordinates and returns a grid of pointers to them. The search keeps
    // using those cells, so the member cells has to be declared before search and outlive it.
    Grid<Cell*> Cells()
    {
        Grid<Cell*> pointers(8, 8);
        FC::For2(8, 8, [&](int x, int y) {
            cells.At(x, y).at = {x, y};
            pointers.At(x, y) = &cells.At(x, y);
        });
        return pointers;
    }

    // Returns the path with both ends included, or an empty list if there is none. With nearest
    // set, an unreachable goal yields the path to the closest cell that was reached.
    Points Find(Point from, Point to, const Points& blocked = {}, bool nearest = false, int window = 10)
    {
        Points points;
        if (const auto path = search.Search(from.first, from.second, to.first, to.second, blocked, nearest, window)) {
            for (const Cell* cell : *path)
                points.push_back(cell->at);
        }
        return points;
    }

    Grid<Cell> cells{8, 8};
    SpatialAStar<Cell, Points> search{Cells()};
};

TEST_F(PathSearchTest, FindsShortestPaths)
{
    EXPECT_EQ(Find({0, 0}, {3, 3}), (Points{{0, 0}, {1, 1}, {2, 2}, {3, 3}}));
    // A search that starts on its goal succeeds even though the cell is blocked.
    EXPECT_EQ(Find({2, 2}, {2, 2}, {{2, 2}}), (Points{{2, 2}}));

    // This one takes a cheaper way to a cell that is already queued.
    const Points detour = Find({5, 0}, {3, 6}, {{3, 3}});
    double cost = 0;
    for (std::size_t i = 1; i < detour.size(); ++i)
        cost += std::hypot(detour[i].first - detour[i - 1].first, detour[i].second - detour[i - 1].second);
    // Several shortest paths exist, so the length is compared and not the cells: two diagonal and
    // four straight steps make 2 * 1.414 + 4 = 6.828.
    EXPECT_NEAR(cost, 6.828, 1e-3);

    search.Only4Adjacent = true;
    EXPECT_EQ(Find({0, 0}, {3, 4}).size(), 8U);
}

TEST_F(PathSearchTest, StopsShortAtTheWindowOrAWall)
{
    EXPECT_EQ(Find({0, 0}, {5, 0}, {}, false, 0), (Points{{0, 0}, {1, 0}}));
    // These three cells shut off the corner (7, 0), so no path leads to it.
    const Points wall{{6, 0}, {6, 1}, {7, 1}};
    EXPECT_TRUE(Find({3, 0}, {7, 0}, wall).empty());
    EXPECT_EQ(Find({3, 0}, {7, 0}, wall, true), (Points{{3, 0}, {4, 0}, {5, 0}}));
    EXPECT_THROW(Find({0, 0}, {8, 0}), Base::Error);
    EXPECT_THROW((SpatialAStar<Cell, Points>(Grid<Cell*>(1, 1))), Base::Error);
}

TEST_F(PathSearchTest, FallsBackToTheFirstReachedOfTheClosestCells)
{
    Points wall;
    for (int x = 0; x < 8; ++x)
        wall.push_back({x, 2});
    wall.push_back({3, 1});
    // (2, 1) and (4, 1) are equally close to the goal, and (2, 1) is reached first.
    EXPECT_EQ(Find({3, 0}, {3, 7}, wall, true), (Points{{3, 0}, {2, 1}}));
    // No reached cell is closer than the start.
    for (int x = 0; x < 8; ++x)
        wall.push_back({x, 1});
    EXPECT_EQ(Find({3, 0}, {3, 7}, wall, true), (Points{{3, 0}}));
}

TEST(MapGrid, LooksFiveCellsAhead)
{
    MapGrid<int> grid(30, 30);
    // 0.9 is cut to cell 0, and the path breaks off long before x = 20: its 7 points run from 0 to
    // 6.
    const auto path = grid.FindPath({0.9f, 0.0f}, {20, 0}, 0, 1, 1);
    ASSERT_EQ(path.size(), 7U);
    EXPECT_EQ(path.back(), Math::Vec2(6, 0));
    // -0.5 is rounded down to row -1, which is off the grid. Cut toward zero it would have been
    // the valid row 0.
    EXPECT_THROW(grid.FindPath({2.9f, -0.5f}, {3, 3}, 0, 1, 1), Base::Error);
}

TEST(PriorityQueue, StaysAHeapWhenKeysChange)
{
    struct Item : IIndexedObject {
        int key = 0;
        bool operator<(const Item& other) const { return key < other.key; }
    };
    std::array<Item, 20> items;
    PriorityQueue<Item> queue;
    for (Item& item : items)
        queue.Push(item);
    EXPECT_EQ(queue.Peek(), &items[0]);
    for (int i = 0; i < 20; ++i) {
        // 7 and 20 have no common factor, so each key from -10 to 9 occurs once; i = 3 gives 21 %
        // 20 - 10 = -9. Update follows each change, so no more than one item is out of place at a
        // time.
        items[i].key = i * 7 % 20 - 10;
        queue.Update(items[i]);
    }
    for (int key = -10; key < 10; ++key) {
        const Item& lowest = queue.Pop();
        EXPECT_EQ(lowest.key, key);
        // Index is the item's place in the queue, and -1 marks an item that is in none.
        EXPECT_EQ(lowest.Index, -1);
    }
    EXPECT_EQ(queue.Peek(), nullptr);
    EXPECT_THROW(queue.Pop(), Base::Error);

    // Equal keys leave in the order in which they came.
    items[0].key = items[1].key;
    queue.Push(items[1]);
    queue.Push(items[0]);
    EXPECT_EQ(&queue.Pop(), &items[1]);
    EXPECT_EQ(&queue.Pop(), &items[0]);
}

} // namespace

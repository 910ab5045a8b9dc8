#pragma once

#include "framework/astar/Grid.h"
#include "framework/astar/PriorityQueue.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <optional>
#include <span>
#include <vector>

namespace Dravik::AStar {

// A cell that a path may cross.
template <class TUserContext>
class IPathNode {
public:
    virtual bool IsWalkable(const TUserContext& inContext) const = 0;

protected:
    ~IPathNode() = default;
};

// A* over a grid of the caller's cells, which must outlive it. Straight steps cost 1 and diagonal ones the root of 2;
// a diagonal step may cut the corner between two blocked cells. It serves one search at a time.
template <class TPathNode, class TUserContext>
class SpatialAStar {
public:
    using Path = std::vector<TPathNode*>;
    static constexpr double SQRT_2 = std::numbers::sqrt2;

    // No cell may be null.
    explicit SpatialAStar(Grid<TPathNode*> inGrid)
        : SearchSpace(std::move(inGrid)), m_SearchSpace(Width(), Height()), m_OrderedOpenSet(&PathNode::Compare)
    {
        ResetNodes();
    }
    virtual ~SpatialAStar() = default;

    int Width() const { return SearchSpace.Width(); }
    int Height() const { return SearchSpace.Height(); }

    // The cells from the start to the goal, both included. The search also ends, with the path so far, at the first
    // cell that it takes up more than `MaxSearchDist` columns or rows from the start. When the goal cannot be reached
    // the result is none or, with `findNearest`, the path to the cell that came closest.
    std::optional<Path> Search(int inStartX, int inStartY, int inEndX, int inEndY, const TUserContext& inUserContext,
                               bool findNearest, int MaxSearchDist)
    {
        PathNode& start = m_SearchSpace.At(inStartX, inStartY);
        const PathNode& end = m_SearchSpace.At(inEndX, inEndY);
        m_OrderedOpenSet.Clear();
        ResetNodes();
        Reach(start, nullptr, 0, end);

        const PathNode* nearest = &start;
        while (m_OrderedOpenSet.Count() > 0) {
            PathNode& node = m_OrderedOpenSet.Pop();
            if (&node == &end || std::max(std::abs(node.X - start.X), std::abs(node.Y - start.Y)) > MaxSearchDist)
                return ReconstructPath(node);
            node.status = Status::Closed;

            for (const auto& [dx, dy] : std::span(Steps).first(Only4Adjacent ? 4 : 8)) {
                if (!m_SearchSpace.Holds(node.X + dx, node.Y + dy))
                    continue;
                PathNode& next = m_SearchSpace.At(node.X + dx, node.Y + dy);
                if (!next.UserContext->IsWalkable(inUserContext) || next.status == Status::Closed)
                    continue;
                const double cost = node.G + NeighborDistance(node, next);
                if (next.status == Status::Unseen || cost < next.G)
                    Reach(next, &node, cost, end);
                if (next.H < nearest->H)
                    nearest = &next;
            }
        }
        return findNearest ? std::optional(ReconstructPath(*nearest)) : std::nullopt;
    }

    const Grid<TPathNode*> SearchSpace;
    bool Only4Adjacent = false;

protected:
    enum class Status : std::int32_t { Unseen, Open, Closed };

    // What the running search knows of one cell.
    struct PathNode : IIndexedObject {
        TPathNode* UserContext = nullptr;
        int X = 0;
        int Y = 0;
        double G = 0; // The cost from the start,
        double H = 0; // the estimate to the goal
        double F = 0; // and their sum.
        Status status = Status::Unseen;
        const PathNode* cameFrom = nullptr;

        static int Compare(const PathNode& x, const PathNode& y) { return x.F < y.F ? -1 : x.F > y.F ? 1 : 0; }
    };

    virtual double Heuristic(const PathNode& inStart, const PathNode& inEnd) const
    {
        const double dx = inStart.X - inEnd.X;
        const double dy = inStart.Y - inEnd.Y;
        return std::sqrt(dx * dx + dy * dy);
    }

    virtual double NeighborDistance(const PathNode& inStart, const PathNode& inEnd) const
    {
        const int steps = std::abs(inStart.X - inEnd.X) + std::abs(inStart.Y - inEnd.Y);
        if (steps > 2)
            Base::Fail("the cells are not neighbours");
        return steps == 2 ? SQRT_2 : steps;
    }

private:
    // The straight neighbours first. The order decides between paths of equal cost.
    static constexpr std::array<std::pair<int, int>, 8> Steps{
        {{0, -1}, {0, 1}, {-1, 0}, {1, 0}, {-1, -1}, {1, -1}, {-1, 1}, {1, 1}}};

    void ResetNodes()
    {
        for (int x = 0; x < Width(); ++x) {
            for (int y = 0; y < Height(); ++y)
                m_SearchSpace.At(x, y) = {{}, &Base::Require(SearchSpace.At(x, y)), x, y};
        }
    }

    // Records the best way to `node` found so far, and queues it or moves it up the queue.
    void Reach(PathNode& node, const PathNode* from, double cost, const PathNode& end)
    {
        node.cameFrom = from;
        node.G = cost;
        node.H = Heuristic(node, end);
        node.F = node.G + node.H;
        if (std::exchange(node.status, Status::Open) == Status::Open)
            m_OrderedOpenSet.Update(node);
        else
            m_OrderedOpenSet.Push(node);
    }

    static Path ReconstructPath(const PathNode& last)
    {
        Path path;
        for (const PathNode* node = &last; node; node = node->cameFrom)
            path.push_back(node->UserContext);
        std::reverse(path.begin(), path.end());
        return path;
    }

    Grid<PathNode> m_SearchSpace;
    PriorityQueue<PathNode> m_OrderedOpenSet;
};

} // namespace Dravik::AStar

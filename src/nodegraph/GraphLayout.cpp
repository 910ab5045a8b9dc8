#include "nodegraph/SkillNodeEx.h"

namespace Velmora::SkillNodeEx {
namespace {

using Rows = std::vector<std::vector<SkillMapEntry>>;

// Gives each leaf below the node the next free column, and returns the node's own. One pass over the tree, so no
// entry can be missing when its parent is placed.
float PlaceTree(SkillNode& node, size_t depth, int32_t& nextColumn, Rows& rows)
{
    float sum = 0;
    for (const Ref<SkillNode>& slot : node.ChildNodes)
        sum += PlaceTree(*slot, depth + 1, nextColumn, rows);
    const float x =
        node.ChildNodes.empty() ? static_cast<float>(nextColumn++) : sum / static_cast<float>(node.ChildNodes.size());
    rows.resize(std::max(rows.size(), depth + 1));
    rows[depth].push_back({node, static_cast<float>(depth), x});
    return x;
}

} // namespace

Rows CalculateSkillMap(SkillNode& head)
{
    Rows rows;
    int32_t nextColumn = 0;
    const float headX = PlaceTree(head, 0, nextColumn, rows);
    for (std::vector<SkillMapEntry>& row : rows)
        for (SkillMapEntry& entry : row)
            entry.x -= headX;
    return rows;
}

int32_t CountTotalChildNodeInterface(const SkillNode& node, int32_t depth, int32_t& maxDepth)
{
    maxDepth = std::max(maxDepth, depth);
    int32_t count = 0;
    for (const Ref<SkillNode>& slot : node.ChildNodes)
        count += IsEmpty(slot) ? 1 : CountTotalChildNodeInterface(*slot, depth + 1, maxDepth);
    return count;
}

std::pair<int32_t, int32_t> CalculateSkillNodeArea(const SkillNode& node)
{
    int32_t maxDepth = 0;
    const int32_t slots = CountTotalChildNodeInterface(node, 0, maxDepth);
    return {maxDepth + 2, slots};
}

} // namespace Velmora::SkillNodeEx

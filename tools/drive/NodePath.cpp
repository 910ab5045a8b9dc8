/*
 * Turns slash-separated paths into active scene nodes, and nodes back into paths. The search takes
 * one step of the path at a time and calls itself for the rest below a match. The way back builds
 * short candidates, keeps one when the search leads to the very same node, and falls back on an
 * index. Both directions count children through AppendActiveChildren, so an index that was written
 * is read back as the same child.
 */
#include "drive/NodePath.h"

#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"

#include <algorithm>
#include <charconv>

namespace Drive {

using namespace Engine;

namespace {

void AppendActiveChildren(const SceneObject* parent, std::vector<SceneObject*>& nodes)
{
    for (const Ref<SceneObject>& child : parent ? parent->Children() : Scene::I().Roots()) {
        if (child->IsActive())
            nodes.push_back(child);
    }
}

std::optional<size_t> ParseIndex(std::string_view step)
{
    if (!step.starts_with('[') || !step.ends_with(']'))
        return std::nullopt;
    size_t index = 0;
    // The closing bracket is the end of the input and has to be where parsing stops, which rules
    // out "[]" and "[2x]".
    const auto result = std::from_chars(step.data() + 1, &step.back(), index);
    return result.ec == std::errc() && result.ptr == &step.back() ? std::optional(index) : std::nullopt;
}

// Without a parent it searches the whole scene.
SceneObject* FindBelow(const SceneObject* parent, std::string_view path)
{
    const size_t slash = path.find('/');
    const std::string_view step = path.substr(0, slash);
    const auto follow = [&](SceneObject* node) {
        return slash == std::string_view::npos ? node : FindBelow(node, path.substr(slash + 1));
    };

    std::vector<SceneObject*> nodes;
    AppendActiveChildren(parent, nodes);
    if (const auto index = ParseIndex(step))
        return *index < nodes.size() ? follow(nodes[*index]) : nullptr;

    // The list grows while it is walked, hence the index. A node's children go behind the nodes
    // already waiting, so nearer levels come first. A match whose remaining path leads nowhere
    // does not end the search.
    for (size_t i = 0; i < nodes.size(); ++i) {
        if (SceneObject* found = nodes[i]->name == step ? follow(nodes[i]) : nullptr)
            return found;
        AppendActiveChildren(nodes[i], nodes);
    }
    return nullptr;
}

std::string IndexStep(SceneObject& node)
{
    std::vector<SceneObject*> siblings;
    AppendActiveChildren(node.Parent(), siblings);
    return fmt::format("[{}]", std::find(siblings.begin(), siblings.end(), &node) - siblings.begin());
}

// A screen is the first node below a root canvas to have a canvas of its own.
SceneObject* ScreenOf(SceneObject& node)
{
    SceneObject* screen = nullptr;
    for (SceneObject* above = &node; above && above->Parent(); above = above->Parent()) {
        if (Canvas* canvas = above->Get<Canvas>(); canvas && &canvas->RootCanvas() != canvas)
            screen = above;
    }
    return screen;
}

} // namespace

SceneObject* FindNode(std::string_view path)
{
    return FindBelow(nullptr, path);
}

std::string PathOf(SceneObject& node)
{
    SceneObject* parent = node.Parent();
    if (!node.name.empty() && node.name.find_first_of(" /") == std::string::npos) {
        SceneObject* screen = ScreenOf(node);
        const std::string direct = screen && screen != &node ? PathOf(*screen) + "/" + node.name : node.name;
        // Names may be shared, so a candidate counts only if the search comes back to this node.
        if (FindNode(direct) == &node)
            return direct;
        if (parent && FindBelow(parent, node.name) == &node)
            return PathOf(*parent) + "/" + node.name;
    }
    return parent ? PathOf(*parent) + "/" + IndexStep(node) : IndexStep(node);
}

} // namespace Drive

/*
 * Holds what the layouts share: finding the children to place, measuring the room and writing a
 * child's rectangle. Enabled controllers are entered in the Interface and carry a Depth for their
 * order, while RebuildLayout walks a subtree directly. Both orders put a fitter before its
 * object's group, and that group before the children.
 */
#include "engine/ui/layout/LayoutGroup.h"

#include "engine/scene/Fields.h"
#include "engine/ui/Interface.h"
#include "engine/ui/layout/ContentFitter.h"
#include "engine/ui/layout/LayoutItem.h"

namespace Engine {
namespace {

bool IsIgnored(SceneObject& object)
{
    const LayoutItem* item = EnabledOn<LayoutItem>(object);
    return item && item->ignore;
}

// The fitter goes first because the group divides the size that it sets; the children follow
// because their own layouts work within what the group gives them.
void ArrangeTree(SceneObject& object, Axis axis)
{
    if (ContentFitter* fitter = EnabledOn<ContentFitter>(object))
        fitter->Arrange(axis);
    if (LayoutGroup* group = EnabledOn<LayoutGroup>(object))
        group->Arrange(axis);
    for (const Ref<SceneObject>& child : object.Children()) {
        if (child->IsActive())
            ArrangeTree(*child, axis);
    }
}

} // namespace

int LayoutController::Depth() const
{
    int depth = 0;
    // The object itself counts: a root gets 2 and its child 4. A fitter on the child gets 3,
    // between the parent's group and the child's own.
    for (const SceneObject* object = &Owner(); object; object = object->Parent())
        depth += 2; // Leaves a place between the levels.
    return depth;
}

void LayoutController::OnEnable()
{
    Interface::I().Add(*this);
}

void LayoutController::OnDisable()
{
    Interface::I().Remove(*this);
}

LayoutGroup* LayoutGroup::Placing(RectTransform& child)
{
    SceneObject* parent = child.Owner().Parent();
    return parent && !IsIgnored(child.Owner()) ? EnabledOn<LayoutGroup>(*parent) : nullptr;
}

const std::vector<LayoutGroup::Item>& LayoutGroup::Items()
{
    m_items.clear();
    for (const Ref<SceneObject>& child : Owner().Children()) {
        // A child that is on its way out must not hold its place through the frame in which a list is refilled.
        if (!child->IsActive() || child->IsDoomed())
            continue;
        Item item{};
        const LayoutItem* settings = nullptr;
        // Each class is asked for only until it is found: the rectangle usually comes first.
        for (const Ref<Behaviour>& behaviour : child->Behaviours()) {
            if (!item.rect) {
                item.rect = behaviour->As<RectTransform>();
                if (item.rect)
                    continue;
            }
            if (!settings) {
                settings = behaviour->As<LayoutItem>();
                if (settings)
                    continue;
            }
            if (!item.fitter)
                item.fitter = behaviour->As<ContentFitter>();
        }
        // If the first LayoutItem is disabled the child has no settings, even when a second one is
        // enabled.
        item.settings = settings && settings->IsEnabled() ? settings : nullptr;
        if (item.rect && !(item.settings && item.settings->ignore))
            m_items.push_back(item);
    }
    return m_items;
}

float LayoutGroup::InnerSize(Axis axis) const
{
    return Along(RectTrans().Size(), axis) - padding.Total(axis);
}

float LayoutGroup::LeadingSpace(Axis axis, float spare) const
{
    // Alignment counts up from the bottom but offsets run down from the top: with 40 to spare, y =
    // 1 gives 0 and y = 0.5 gives 20. Negative room moves the children out past the leading edge.
    return spare * (axis == Axis::Horizontal ? alignment.x : 1 - alignment.y);
}

void LayoutGroup::Put(RectTransform& child, Axis axis, float offset, float size) const
{
    // Anchored to the top left, a child stays put when the group is resized.
    constexpr Vector2 TopLeft{0, 1};
    if (child.AnchorMin() != TopLeft || child.AnchorMax() != TopLeft) {
        // Read before the anchors change and put back after, so that the axis this call does not
        // set keeps its size.
        const Vector2 kept = child.Size();
        child.SetAnchor(TopLeft);
        child.SetSize(kept);
    }
    child.SetSize(axis, size);

    const float edge = padding.Leading(axis) + offset;
    Vector2 position = child.AnchoredPosition();
    // The position is that of the pivot: edge 10, size 100 and pivot 0.5 give x = 60, or y = -60,
    // since y points up.
    if (axis == Axis::Horizontal)
        position.x = edge + size * child.Pivot().x;
    else
        position.y = -edge - size * (1 - child.Pivot().y);
    if (position != child.AnchoredPosition())
        child.SetAnchoredPosition(position);
}

void RebuildLayout(SceneObject& root)
{
    ArrangeTree(root, Axis::Horizontal);
    ArrangeTree(root, Axis::Vertical);
}

void LayoutGroup::Bind(Fields& fields)
{
    fields.Optional("padding", padding);
    BindPlace(fields, "align", alignment);
}

} // namespace Engine

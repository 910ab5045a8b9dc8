/*
 * Draws a tree of organs as widgets joined by lines, and hands those widgets back to their pools.
 * DrawSkillNodeMap clears the old drawing, goes through the laid out cells column by column,
 * places a widget for each and links it to the widget of its parent. The view's lists are the
 * shared state: taking a widget adds it there, parent icons are looked up there, and releasing
 * removes it. The brain's widget is the exception, as it belongs to the view and is neither listed
 * nor pooled.
 */
#include "workshop/map/UISkillWorkshopUtils.h"

#include "framework/records/BufferExtension.h"
#include "framework/records/WriteBuffer.h"
#include "nodegraph/BrainNode.h"
#include "nodegraph/SkillNodeEx.h"
#include "progress/diagnostics/BugReporter.h"
#include "progress/saves/SkillNodeSaveData.h"
#include "workshop/widgets/BrainNodeUnit.h"

namespace Velmora {

MapExtent MapExtent::Empty()
{
    using Limits = std::numeric_limits<float>;
    // The bounds start inside out, so the first Include sets all three: Include(0, 0) gives 0, 0,
    // 0, and Include(2, -1) after it gives maxX 2, maxY 0, minY -1. It has to be lowest(), because
    // min() of a float is its smallest positive value.
    return {Limits::lowest(), Limits::lowest(), Limits::max()};
}

void MapExtent::Include(float x, float y)
{
    maxX = std::max(maxX, x);
    maxY = std::max(maxY, y);
    minY = std::min(minY, y);
}

namespace UISkillWorkshopUtils {
namespace {

bool IsMiniature(const IDrawSkillNodeMap& map)
{
    return map.DrawMapMode() == DrawMapMode::ComponentInventory;
}

template <class Widget>
Widget& Place(const IDrawSkillNodeMap& map, Widget& widget, Vector2 position,
              const std::function<void(Widget&)>& action)
{
    widget.Owner().SetLocalScale(IsMiniature(map) ? InventoryComponentScale : Vector2::One);
    widget.SetPosition(position);
    // The action runs last, so it sees the widget with its data, scale and position already set.
    if (action)
        action(widget);
    return widget;
}

// Picks the widget by the kind of node: the view's own unit for a brain, a slot for an empty node,
// an icon for the rest. Neither action is called for a brain.
IConnectedByLine& DrawNode(IDrawSkillNodeMap& map, SkillNode& node, Vector2 position, const NodeAction& nodeAction,
                           const SlotAction& slotAction)
{
    if (auto* brain = node.As<BrainNode>()) {
        BrainNodeUnit& unit = Require(map.BrainNodeUnit());
        unit.ShowData(*brain);
        unit.SetPosition(position);
        return unit;
    }
    if (auto* empty = node.As<EmptyNode>()) {
        SkillNodeSlotUnit& slot = GetSkillNodeSlotUnit(map);
        slot.ShowData(*empty);
        return Place(map, slot, position, slotAction);
    }
    SkillNodeIcon& icon = GetMapSkillNodeUnit(map);
    const bool main = map.DrawMapMode() == DrawMapMode::MainMap;
    icon.ShowData(node, main ? SkillNodeIcon::Mode::MainMap : SkillNodeIcon::Mode::OtherMap);
    return Place(map, icon, position, nodeAction);
}

// Slots are not searched, so an empty node cannot serve as a parent. The parent's widget must be
// listed by the time its child is linked.
IConnectedByLine& WidgetOf(IDrawSkillNodeMap& map, SkillNode& node)
{
    if (node.Is<BrainNode>())
        return Require(map.BrainNodeUnit());
    for (const Ref<SkillNodeIcon>& icon : map.SkillNodeIcons())
        if (icon->SkillNode.Get() == &node)
            return *icon;
    Fail("the parent {} is not on the map", node.ToString());
}

void LinkToParent(IDrawSkillNodeMap& map, SkillNode& node, const IConnectedByLine& widget)
{
    const IConnectedByLine& parent = WidgetOf(map, Require(node.ParentNode()));
    SkillNodeLineUnit& line = GetSkillNodeLineUnit(map);
    line.SetLinked(!node.Is<EmptyNode>());
    // The line joins the child's end position to the parent's start position. A brain has no end
    // position, so it can only be the parent here.
    line.SetPosition(Require(widget.EndPos()), Require(parent.StartPos()));
    // Only y is halved for a line, while x stays 1; icons shrink both ways.
    if (IsMiniature(map))
        line.Owner().SetLocalScale({1, InventoryComponentScale.y});
    line.Owner().SetAsFirstSibling(); // beneath every organ
}

// Sends the head and its brain's whole tree, from which the drawing can be repeated.
void ReportFailure(SkillNode& head, const std::exception& failure)
{
    // This runs inside the catch block of DrawSkillNodeMap, so an exception from writing the
    // report is caught here too and only logged. Otherwise it would escape to whoever asked for
    // the drawing.
    try {
        WriteBuffer records;
        BufferExtension::Write(records, *SkillNodeSaveData::CreateReserveByNode(head));
        const BrainNode* brain = SkillNodeEx::GetBrain(head);
        // Without a brain a null is written, so the second record is there in either case.
        BufferExtension::Write(records, brain ? SkillNodeSaveData::CreateFromHead(*brain).Get() : nullptr);
        const auto* error = dynamic_cast<const Error*>(&failure);
        BugReporter::FrameEndToReport(std::string("node map error debug\n") + failure.what(),
                                      error ? error->Trace().ToString() : "", records.Data());
    } catch (const std::exception& reportFailure) {
        Log::Info("the broken organ map could not be reported: {}", reportFailure.what());
    }
}

template <class Widget>
void ReleaseOne(WidgetPool<Widget>& pool, std::vector<Ref<Widget>>& list, Widget& widget)
{
    // Only a widget still on the list goes back to the pool, so releasing it a second time does
    // nothing.
    if (RemoveFirst(list, &widget))
        pool.Release(widget);
}

} // namespace

MapExtent DrawSkillNodeMap(IDrawSkillNodeMap& map, SkillNode& headNode, bool showSlot, const NodeAction& nodeAction,
                           const SlotAction& slotAction)
{
    // The old icons must leave the list first, or WidgetOf could link a new line to an icon of the
    // previous drawing.
    ReleaseAllMapItem(map);
    try {
        MapExtent extent = MapExtent::Empty();
        for (const auto& column : SkillNodeEx::CalculateSkillMap(headNode)) {
            for (const auto& [node, x, y] : column) {
                // Hidden slots are skipped before Include as well, so they do not widen the
                // extent.
                if (!showSlot && node->Is<EmptyNode>())
                    continue;
                const auto& widget = DrawNode(map, *node, CalcNodePosition(map, x, y), nodeAction, slotAction);
                // The head gets no line even if it has a parent, as when a sub-tree is drawn by
                // itself and the parent has no widget here.
                if (node.Get() != &headNode)
                    LinkToParent(map, *node, widget);
                extent.Include(x, y);
            }
        }
        return extent;
    } catch (const std::exception& failure) {
        // The widgets placed before the failure stay listed, so the next drawing or
        // ReleaseAllMapItem takes them back.
        ReportFailure(headNode, failure);
        return {.maxX = 1};
    }
}

Vector2 CalcNodePosition(const IDrawSkillNodeMap& map, float x, float y)
{
    // Rows grow downwards but canvas y grows upwards, hence the minus. Cell (2, 1) lies at (328,
    // -96) on the MainMap, at (506, -76) on the OtherMap, at (64, -32) in the ComponentInventory
    // and at (187, -96) in Drag.
    switch (map.DrawMapMode()) {
    case DrawMapMode::MainMap: return {MapNodeGapX * x + MapModeOffset, -(MapNodeGapY * y)};
    case DrawMapMode::OtherMap:
        return {MapNodeGapX * x + ComponentDetailOffsetX, ComponentDetailOffsetY - MapNodeGapY * y};
    case DrawMapMode::ComponentInventory: return {InventoryComponentGapX * x, -(InventoryComponentGapY * y)};
    case DrawMapMode::Drag: return {MapNodeGapX * x + DragModeOffset, -(MapNodeGapY * y)};
    }
    return {};
}

SkillNodeIcon& GetMapSkillNodeUnit(IDrawSkillNodeMap& map)
{
    return map.MapIconPool().TakeInto(map.SkillNodeIcons());
}

SkillNodeSlotUnit& GetSkillNodeSlotUnit(IDrawSkillNodeMap& map)
{
    // Only for views that have a slot pool; the icon and line pools are there in any view.
    return Require(map.MapSlotPool()).TakeInto(map.SkillNodeSlotUnits());
}

SkillNodeLineUnit& GetSkillNodeLineUnit(IDrawSkillNodeMap& map)
{
    return map.MapLinePool().TakeInto(map.SkillNodeLineUnits());
}

void ReleaseSkillNodeUnit(IDrawSkillNodeMap& map, SkillNodeIcon& unit)
{
    ReleaseOne(map.MapIconPool(), map.SkillNodeIcons(), unit);
}

void ReleaseSkillNodeSlotUnit(IDrawSkillNodeMap& map, SkillNodeSlotUnit& unit)
{
    ReleaseOne(Require(map.MapSlotPool()), map.SkillNodeSlotUnits(), unit);
}

void ReleaseSkillNodeLineUnit(IDrawSkillNodeMap& map, SkillNodeLineUnit& unit)
{
    ReleaseOne(map.MapLinePool(), map.SkillNodeLineUnits(), unit);
}

void ReleaseAllSkillNodeUnit(IDrawSkillNodeMap& map)
{
    // Each release removes an entry from the list, so the loop goes over a copy.
    for (const Ref<SkillNodeIcon>& icon : SnapshotOf(map.SkillNodeIcons()))
        ReleaseSkillNodeUnit(map, *icon);
}

void ReleaseAllSkillNodeSlotUnit(IDrawSkillNodeMap& map)
{
    // A view without a slot pool has an empty list, so the pool is not asked for and this is
    // harmless.
    for (const Ref<SkillNodeSlotUnit>& slot : SnapshotOf(map.SkillNodeSlotUnits()))
        ReleaseSkillNodeSlotUnit(map, *slot);
}

void ReleaseAllSkillNodeLineUnit(IDrawSkillNodeMap& map)
{
    for (const Ref<SkillNodeLineUnit>& line : SnapshotOf(map.SkillNodeLineUnits()))
        ReleaseSkillNodeLineUnit(map, *line);
}

void ReleaseAllMapItem(IDrawSkillNodeMap& map)
{
    ReleaseAllSkillNodeUnit(map);
    ReleaseAllSkillNodeSlotUnit(map);
    ReleaseAllSkillNodeLineUnit(map);
}

} // namespace UISkillWorkshopUtils
} // namespace Velmora

/*
 * Works out which texts and touch handlers are on the screen and whether a touch gets to them.
 * VisibleWidgets walks the tree below each root canvas through Collect, which narrows a clip
 * rectangle at masks, and Describe writes a result as one line. Reachability is settled by trial:
 * ReachablePoint takes sample points from the node's rectangle, converts them from canvas to
 * screen and has Lands raycast at them. Clipping is done in world units, while reported rectangles
 * are in canvas points.
 */
#include "drive/Sight.h"

#include "drive/NodePath.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Mask.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "engine/ui/pointer/Raycast.h"

namespace Drive {

using namespace Engine;

namespace {

constexpr float ViewHeight = 540;

const Camera& MainCamera()
{
    if (!Camera::Main())
        Fail("there is no camera");
    return *Camera::Main();
}

Rect WorldRectOf(SceneObject& node)
{
    const RectTransform* rect = node.Get<RectTransform>();
    return rect ? rect->WorldBounds() : Rect::FromCenter(node.Position(), {});
}

bool TakesTouches(SceneObject& node)
{
    return node.Get<IPointerClickHandler>() || node.Get<IPointerDownHandler>() || node.Get<IDragHandler>();
}

bool Lands(SceneObject& node, Vector2 screenPoint)
{
    const std::vector<SceneObject*> hits = RaycastInterface(screenPoint);
    if (hits.empty())
        return false;
    // A touch on a button inside the node is that button's, unless the node has no use for touches itself.
    Selectable* control = hits.front()->GetInParents<Selectable>();
    // A node with a Selectable counts only hits whose nearest Selectable is its own. The
    // dereference relies on the walk up from the hit passing the node, so control is set whenever
    // the node has one.
    if (hits.front()->IsChildOf(node))
        return !node.Get<Selectable>() || &control->Owner() == &node;
    // What lies behind a clipped button is not that button.
    if (node.GetInChildren<Selectable>())
        return false;
    // The hit is outside the node here. It still counts when the node belongs to the control that
    // was hit, such as the label of a button whose background took the touch.
    return node.IsChildOf(control ? control->Owner() : *hits.front());
}

void Collect(SceneObject& node, Rect clip, std::vector<VisibleWidget>& widgets)
{
    const CanvasGroup* group = EnabledOn<CanvasGroup>(node);
    if (!node.IsActive() || (group && group->alpha <= 0))
        return;

    const Text* text = EnabledOn<Text>(node);
    VisibleWidget widget;
    widget.node = &node;
    widget.takesTouches = TakesTouches(node);
    if (text) {
        widget.text = text->style.rich ? StripMarkup(text->Content()) : text->Content();
        widget.overflows = text->Overflows();
        widget.lacksGlyphs = !text->MissingGlyphs().empty();
    }
    if ((widget.takesTouches || !widget.text.empty()) && WorldRectOf(node).Overlaps(clip)) {
        widget.rect = CanvasRectOf(node);
        // Tries up to 25 points with a raycast for each, so it is left out for plain texts.
        widget.reachable = widget.takesTouches && ReachablePoint(node);
        widgets.push_back(widget);
    }

    // Narrows the clip after the node itself was judged by the one it was given. It is passed by
    // value, so siblings keep theirs.
    if (EnabledOn<Mask>(node))
        clip = clip.Intersection(WorldRectOf(node));
    for (const Ref<SceneObject>& child : node.Children())
        Collect(*child, clip, widgets);
}

void CollectTargets(SceneObject& node, std::vector<SceneObject*>& targets)
{
    if (!node.IsActive())
        return;
    if (TakesTouches(node))
        targets.push_back(&node);
    for (const Ref<SceneObject>& child : node.Children())
        CollectTargets(*child, targets);
}

} // namespace

Vector2 CanvasToScreen(Vector2 canvasPoint)
{
    const Rect view = MainCamera().ScreenRect();
    // On a view 1080 pixels high the factor is 2, so (100, 50) lies 200 pixels right of and 100
    // above the view's lower left corner.
    return view.Min() + canvasPoint * (view.height / ViewHeight);
}

Rect CanvasRectOf(SceneObject& node)
{
    const Rect view = MainCamera().View();
    const Rect world = WorldRectOf(node);
    // With a view 10 world units high the scale is 54, and a point 2 units above the lower edge
    // gets y = 108.
    const float scale = ViewHeight / view.height;
    return Rect::FromMinMax((world.Min() - view.Min()) * scale, (world.Max() - view.Min()) * scale);
}

std::optional<Vector2> ReachablePoint(SceneObject& node)
{
    // The middle first; the rest finds the free part of a backdrop, or of a row that is half scrolled away.
    constexpr float Shares[] = {0.5f, 0.25f, 0.75f, 0.05f, 0.95f};
    const Rect rect = CanvasRectOf(node);
    // x is the outer loop, so the middle column is tried, from its centre, before the others.
    for (const float x : Shares) {
        for (const float y : Shares) {
            if (const Vector2 point = CanvasToScreen(rect.Min() + rect.Size() * Vector2{x, y}); Lands(node, point))
                return point;
        }
    }
    return std::nullopt;
}

std::vector<std::string> TextsOf(SceneObject& node)
{
    std::vector<std::string> texts;
    for (const Text* text : node.GetAllInChildren<Text>())
        texts.push_back(text->style.rich ? StripMarkup(text->Content()) : text->Content());
    return texts;
}

std::vector<SceneObject*> TouchTargets()
{
    std::vector<SceneObject*> targets;
    for (const Ref<Canvas>& canvas : Canvas::Active()) {
        // A nested canvas is met below its root; starting from it too would list its nodes twice.
        if (&canvas->RootCanvas() == canvas)
            CollectTargets(canvas->Owner(), targets);
    }
    return targets;
}

std::vector<VisibleWidget> VisibleWidgets()
{
    std::vector<VisibleWidget> widgets;
    for (const Ref<Canvas>& canvas : Canvas::Active()) {
        if (&canvas->RootCanvas() == canvas)
            Collect(canvas->Owner(), MainCamera().View(), widgets);
    }
    return widgets;
}

std::string Describe(const VisibleWidget& widget)
{
    const Rect& rect = widget.rect;
    std::string line = fmt::format("{}  {},{} {}x{}", PathOf(*widget.node), RoundToInt(rect.x), RoundToInt(rect.y),
                                   RoundToInt(rect.width), RoundToInt(rect.height));
    if (!widget.text.empty()) {
        line += "  \"";
        // Line breaks become a backslash and an n, to keep the result on one line.
        for (const char c : widget.text)
            line += c == '\n' ? std::string("\\n") : std::string(1, c);
        line += '"';
    }
    if (widget.takesTouches)
        line += widget.reachable ? "  (touch)" : "  (covered)";
    if (widget.overflows)
        line += "  (overflows)";
    if (widget.lacksGlyphs)
        line += "  (lacks glyphs)";
    return line;
}

} // namespace Drive

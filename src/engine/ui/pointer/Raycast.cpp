#include "engine/ui/pointer/Raycast.h"

#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/HitArea.h"
#include "engine/ui/Mask.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Selectable.h"

#include <algorithm>
#include <tuple>

namespace Engine {
namespace {

struct Hit {
    SceneObject* object;
    bool inMargin; // Only the margin around a control was hit.
};

bool Covers(const Widget& widget, const Rect& area, Vector2 worldPoint)
{
    return area.Contains(widget.Owner().InverseTransformPoint(worldPoint));
}

bool Covers(const Widget* widget, Vector2 worldPoint)
{
    return widget && Covers(*widget, widget->RectTrans().LocalRect(), worldPoint);
}

// Whether the object shuts the point out, for itself and all below it.
bool Excludes(SceneObject& object, Vector2 point)
{
    const CanvasGroup* group = EnabledOn<CanvasGroup>(object);
    const Mask* mask = EnabledOn<Mask>(object);
    return (group && !group->blocksRaycasts) || (mask && !mask->RectTrans().WorldBounds().Contains(point));
}

bool IsTarget(const Behaviour& behaviour)
{
    if (const auto* graphic = behaviour.As<Graphic>())
        return graphic->raycastTarget;
    return behaviour.Is<HitArea>() || behaviour.Is<Selectable>() || behaviour.Is<ScrollView>();
}

void CollectTree(SceneObject& object, Vector2 point, std::vector<Hit>& hits)
{
    if (Excludes(object, point))
        return;
    const auto& children = object.Children();
    for (auto child = children.rbegin(); child != children.rend(); ++child) {
        if ((*child)->IsActive() && !EnabledOn<Canvas>(**child))
            CollectTree(**child, point, hits);
    }

    for (const Ref<Behaviour>& behaviour : object.Behaviours()) {
        if (behaviour->IsEnabled() && IsTarget(*behaviour) && Covers(behaviour->As<Widget>(), point)) {
            hits.push_back({&object, false});
            return;
        }
    }
    const Selectable* control = EnabledOn<Selectable>(object);
    if (control && Covers(*control, control->TouchRect(), point))
        hits.push_back({&object, true});
}

void CollectCanvas(Canvas& canvas, Vector2 point, std::vector<Hit>& hits)
{
    for (SceneObject* above = canvas.Owner().Parent(); above; above = above->Parent()) {
        if (Excludes(*above, point))
            return;
    }
    CollectTree(canvas.Owner(), point, hits);
}

// Margins in front give way to a neighbouring control that was hit squarely, though not to one that is merely their
// backdrop; and among margins the nearest control wins.
void SettleMargins(std::vector<Hit>& hits, Vector2 point)
{
    const auto center = [](const Hit& hit) { return RectTransform::Of(*hit.object).WorldCenter(); };
    const auto square = std::find_if(hits.begin(), hits.end(), [](const Hit& hit) { return !hit.inMargin; });
    if (square == hits.begin())
        return;
    std::stable_sort(hits.begin(), square, [&](const Hit& a, const Hit& b) {
        return (center(a) - point).SqrLength() < (center(b) - point).SqrLength();
    });
    if (square == hits.end())
        return;
    const Selectable* neighbour = square->object->GetInParents<Selectable>();
    if (neighbour && !Covers(neighbour, center(hits.front())))
        std::rotate(hits.begin(), square, square + 1);
}

std::vector<SceneObject*> Raycast(std::vector<Canvas*> canvases, Vector2 screenPoint)
{
    const Camera* camera = Camera::Main();
    if (!camera || !camera->ScreenRect().Contains(screenPoint))
        return {};

    const auto rank = [](const Canvas* canvas) {
        return std::tuple(canvas->SortingLayer(), canvas->sortingOrder, canvas->depth, canvas->Serial());
    };
    std::sort(canvases.begin(), canvases.end(), [&](const Canvas* a, const Canvas* b) { return rank(a) > rank(b); });

    const Vector2 point = camera->ScreenToWorldPoint(screenPoint);
    std::vector<Hit> hits;
    for (Canvas* canvas : canvases)
        CollectCanvas(*canvas, point, hits);
    SettleMargins(hits, point);

    std::vector<SceneObject*> objects;
    for (const Hit& hit : hits)
        objects.push_back(hit.object);
    return objects;
}

std::vector<Canvas*> CanvasesUnder(const SceneObject* root)
{
    std::vector<Canvas*> canvases;
    for (const Ref<Canvas>& canvas : Canvas::Active()) {
        // The camera may have jumped since the last layout step.
        canvas->FollowCamera();
        if (!root || canvas->Owner().IsChildOf(*root))
            canvases.push_back(canvas.Get());
    }
    return canvases;
}

} // namespace

std::vector<SceneObject*> RaycastInterface(Vector2 screenPoint)
{
    return Raycast(CanvasesUnder(nullptr), screenPoint);
}

std::vector<SceneObject*> RaycastCanvas(Canvas& canvas, Vector2 screenPoint)
{
    return Raycast(CanvasesUnder(&canvas.Owner()), screenPoint);
}

} // namespace Engine

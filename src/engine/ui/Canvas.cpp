#include "engine/ui/Canvas.h"

#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/scene/Fields.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Mask.h"
#include "engine/ui/Painter.h"
#include "engine/ui/Selectable.h"

#include <cmath>

namespace Engine {
namespace {

std::vector<Ref<Canvas>>& ActiveCanvases()
{
    static auto* canvases = new std::vector<Ref<Canvas>>;
    return *canvases;
}

// What an object hands down to the graphics on and below it.
struct Inherited {
    Color tint;
    // Pressed controls shrink the picture only: a world point is drawn at offset + point * scale.
    Vector2 offset;
    float scale = 1;

    void Add(SceneObject& object)
    {
        if (const CanvasGroup* group = EnabledOn<CanvasGroup>(object))
            tint.a *= group->alpha;
        if (const Selectable* control = EnabledOn<Selectable>(object)) {
            tint = tint * control->DrawTint();
            if (const float factor = control->DrawScale(); factor != 1) {
                offset += control->RectTrans().WorldCenter() * (scale * (1 - factor));
                scale *= factor;
            }
        }
    }

    Quad SpaceOf(const SceneObject& object) const
    {
        const Affine& world = object.LocalToWorld();
        return {offset + world.origin * scale, world.xAxis * scale, world.yAxis * scale};
    }
};

bool PushMask(SceneObject& object, DrawList& list)
{
    const Mask* mask = EnabledOn<Mask>(object);
    if (mask)
        list.PushClip(mask->RectTrans().WorldBounds());
    return mask != nullptr;
}

void DrawTree(SceneObject& object, Inherited inherited, DrawList& list)
{
    inherited.Add(object);
    if (inherited.tint.a <= 0)
        return;

    for (const Ref<Behaviour>& behaviour : object.Behaviours()) {
        if (Graphic* graphic = behaviour->As<Graphic>(); graphic && graphic->IsEnabled() && graphic->color.a > 0)
            graphic->Paint({list, inherited.SpaceOf(object), inherited.tint});
    }

    const bool masked = PushMask(object, list);
    for (const Ref<SceneObject>& child : object.Children()) {
        if (child->IsActive() && !child->IsDoomed() && !EnabledOn<Canvas>(*child))
            DrawTree(*child, inherited, list);
    }
    if (masked)
        list.PopClip();
}

// Applies the groups and masks from the root down to `object`. Returns the number of clips pushed.
int InheritFrom(SceneObject* object, Inherited& inherited, DrawList& list)
{
    if (!object)
        return 0;
    const int clips = InheritFrom(object->Parent(), inherited, list);
    inherited.Add(*object);
    return clips + PushMask(*object, list);
}

} // namespace

const std::vector<Ref<Canvas>>& Canvas::Active()
{
    return ActiveCanvases();
}

void Canvas::SetMatchWidthOrHeight(float match)
{
    if (std::exchange(m_match, match) != match)
        FollowCamera();
}

RectTransform& Canvas::RectTrans() const
{
    return RectTransform::Of(Owner());
}

Canvas& Canvas::RootCanvas()
{
    Canvas* root = this;
    for (SceneObject* above = Owner().Parent(); above; above = above->Parent()) {
        if (Canvas* canvas = above->Get<Canvas>())
            root = canvas;
    }
    return *root;
}

void Canvas::FollowCamera()
{
    const Camera* camera = Camera::Main();
    if (!camera || space != CanvasSpace::Camera || &RootCanvas() != this)
        return;

    const Rect view = camera->View();
    const float scale =
        std::pow(view.width / referenceSize.x, 1 - m_match) * std::pow(view.height / referenceSize.y, m_match);
    if (!(scale > 0))
        return;
    RectTrans().SetSize({view.width / scale, view.height / scale});
    Owner().SetLocalScale({scale, scale});
    // Moving unsettles every widget, and there may be many calls in a frame.
    if (const Vector2 position = camera->Owner().Position(); Owner().Position() != position)
        Owner().SetPosition(position);
}

void Canvas::Draw(DrawList& list)
{
    Inherited inherited;
    int clips = InheritFrom(Owner().Parent(), inherited, list);
    DrawTree(Owner(), inherited, list);
    while (clips-- > 0)
        list.PopClip();
}

void Canvas::OnBuilt()
{
    RectTrans();
}

void Canvas::OnEnable()
{
    Renderer::OnEnable();
    ActiveCanvases().push_back(this);
}

void Canvas::OnDisable()
{
    Renderer::OnDisable();
    std::erase(ActiveCanvases(), Ref<Canvas>(this));
}

void Canvas::Bind(Fields& fields)
{
    Renderer::Bind(fields);
    fields.Optional("space", space, {{"camera", CanvasSpace::Camera}, {"world", CanvasSpace::World}});
    fields.Optional("referenceSize", referenceSize);
    fields.Optional("match", m_match);
}

} // namespace Engine

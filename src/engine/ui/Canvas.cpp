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

// The behaviours of one object that drawing asks about, found in a single walk over them: drawing visits every object
// below a canvas in every frame. As with SceneObject::Get, each is the object's first of its class, and it counts only
// while enabled.
struct DrawnParts {
    const Canvas* canvas = nullptr;
    const CanvasGroup* group = nullptr;
    const Selectable* control = nullptr;
    const Mask* mask = nullptr;
    Graphic* graphic = nullptr;
    // The object has more than one graphic; they are found again when painted.
    bool moreGraphics = false;

    explicit DrawnParts(const SceneObject& object)
    {
        const Canvas* firstCanvas = nullptr;
        const CanvasGroup* firstGroup = nullptr;
        const Selectable* firstControl = nullptr;
        const Mask* firstMask = nullptr;
        for (const Ref<Behaviour>& behaviour : object.Behaviours()) {
            if (Widget* widget = behaviour->As<Widget>()) {
                switch (widget->DrawRole()) {
                case Widget::Role::Graphic:
                    moreGraphics |= graphic != nullptr;
                    graphic = graphic ? graphic : static_cast<Graphic*>(widget);
                    break;
                case Widget::Role::Control:
                    firstControl = firstControl ? firstControl : static_cast<const Selectable*>(widget);
                    break;
                case Widget::Role::Mask: firstMask = firstMask ? firstMask : static_cast<const Mask*>(widget); break;
                case Widget::Role::None: break;
                }
            } else if (behaviour->Is<RectTransform>()) {
                // Every object here has one; ruling it out first spares the casts below.
            } else if (const CanvasGroup* found = behaviour->As<CanvasGroup>()) {
                firstGroup = firstGroup ? firstGroup : found;
            } else if (const Canvas* found = behaviour->As<Canvas>()) {
                firstCanvas = firstCanvas ? firstCanvas : found;
            }
        }
        canvas = EnabledOrNull(firstCanvas);
        group = EnabledOrNull(firstGroup);
        control = EnabledOrNull(firstControl);
        mask = EnabledOrNull(firstMask);
    }

    template <class T>
    static const T* EnabledOrNull(const T* behaviour)
    {
        return behaviour && behaviour->IsEnabled() ? behaviour : nullptr;
    }

    void PaintGraphics(const SceneObject& object, const Painter& painter) const
    {
        if (!moreGraphics) {
            if (graphic)
                PaintIfShown(*graphic, painter);
            return;
        }
        for (const Ref<Behaviour>& behaviour : object.Behaviours()) {
            if (Graphic* each = behaviour->As<Graphic>())
                PaintIfShown(*each, painter);
        }
    }

    static void PaintIfShown(Graphic& graphic, const Painter& painter)
    {
        if (graphic.IsEnabled() && graphic.color.a > 0)
            graphic.Paint(painter);
    }
};

// What an object hands down to the graphics on and below it.
struct Inherited {
    Color tint;
    // Pressed controls shrink the picture only: a world point is drawn at offset + point * scale.
    Vector2 offset;
    float scale = 1;

    void Add(const DrawnParts& parts)
    {
        if (parts.group)
            tint.a *= parts.group->alpha;
        if (const Selectable* control = parts.control) {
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

bool PushMask(const DrawnParts& parts, DrawList& list)
{
    if (parts.mask)
        list.PushClip(parts.mask->RectTrans().WorldBounds());
    return parts.mask != nullptr;
}

void DrawTree(SceneObject& object, const DrawnParts& parts, Inherited inherited, DrawList& list)
{
    inherited.Add(parts);
    if (inherited.tint.a <= 0)
        return;

    parts.PaintGraphics(object, {list, inherited.SpaceOf(object), inherited.tint});

    const bool masked = PushMask(parts, list);
    for (const Ref<SceneObject>& child : object.Children()) {
        if (!child->IsActive() || child->IsDoomed())
            continue;
        // A canvas further down draws its own part of the tree.
        if (const DrawnParts childParts(*child); !childParts.canvas)
            DrawTree(*child, childParts, inherited, list);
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
    const DrawnParts parts(*object);
    inherited.Add(parts);
    return clips + PushMask(parts, list);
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
    DrawTree(Owner(), DrawnParts(Owner()), inherited, list);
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

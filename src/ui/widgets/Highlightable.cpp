/*
 * Applies a selected or unselected look to an entry through optional channels: a colour, a sprite,
 * a marker object and any listeners. Each setter stores its target and turns on the matching
 * switch, and UpdateHighlight later reads those switches to decide what to touch. The setters
 * return the object so that calls can be chained, and the HighlightableExt functions first find or
 * add the component. A group passes one state on to its members.
 */
#include "ui/widgets/Highlightable.h"

#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"

namespace Velmora {

void Highlightable::Bind(Fields& fields)
{
    // A template that turns on one of the three switches must also name its target, since
    // UpdateHighlight uses the target without a check.
    fields.Optional("graphic", m_graphic);
    fields.Optional("colorSwitch", colorSwitch);
    fields.Optional("highlightColor", highlightColor);
    fields.Optional("normalColor", normalColor);
    fields.Optional("image", m_image);
    fields.Optional("spriteSwitch", spriteSwitch);
    fields.Optional("highlightSprite", highlightSprite);
    fields.Optional("normalSprite", normalSprite);
    fields.Optional("SignObj", SignObj);
    fields.Optional("gameObjectSwitch", gameObjectSwitch);
}

Highlightable& Highlightable::Get(Behaviour& component)
{
    return component.Owner().GetOrAdd<Highlightable>();
}

void Highlightable::UpdateHighlight(bool b)
{
    // Listeners run before the look is applied, so a setter called from a listener already counts
    // in this update.
    OnHighlight(b);
    if (colorSwitch)
        m_graphic->color = b ? highlightColor : normalColor;
    if (spriteSwitch)
        m_image->sprite = b ? highlightSprite : normalSprite;
    if (gameObjectSwitch)
        SignObj->SetActive(b);
}

Highlightable& Highlightable::AddHighlightListener(std::function<void(bool)> callback)
{
    OnHighlight.Add(std::move(callback));
    return *this;
}

Highlightable& Highlightable::SetHighlightColor(Graphic& graphic, Color h, Color n)
{
    // Nothing is repainted here: the colours show from the next UpdateHighlight on. There is one
    // graphic per highlightable, so a second call replaces the first.
    m_graphic = &graphic;
    highlightColor = h;
    normalColor = n;
    colorSwitch = true;
    return *this;
}

Highlightable& Highlightable::SetHighlightSprite(Image& image, Sprite* h, Sprite* n)
{
    m_image = &image;
    highlightSprite = h;
    normalSprite = n;
    spriteSwitch = true;
    return *this;
}

Highlightable& Highlightable::SetHighlightSignObj(SceneObject& sign)
{
    SignObj = &sign;
    gameObjectSwitch = true;
    return *this;
}

Highlightable& HighlightableExt::AddHighlightListener(Behaviour& component, std::function<void(bool)> callback)
{
    return Highlightable::Get(component).AddHighlightListener(std::move(callback));
}

Highlightable& HighlightableExt::SetHighlightColor(Graphic& graphic, Color h, Color n)
{
    // The component is looked up on the graphic's own object. To colour a graphic on another
    // object, call the member function on that object's highlightable instead.
    return Highlightable::Get(graphic).SetHighlightColor(graphic, h, n);
}

Highlightable& HighlightableExt::SetHighlightSprite(Image& image, Sprite* h, Sprite* n)
{
    return Highlightable::Get(image).SetHighlightSprite(image, h, n);
}

Highlightable& HighlightableExt::SetHighlightSignObj(Behaviour& component, SceneObject& sign)
{
    return Highlightable::Get(component).SetHighlightSignObj(sign);
}

// The empty function leaves checkHighlight unset, so the UpdateHighlight without an argument
// switches these members off.
HighlightableGroup::HighlightableGroup(const std::vector<Highlightable*>& members) : HighlightableGroup({}, members) {}

HighlightableGroup::HighlightableGroup(std::function<bool()> f, const std::vector<Highlightable*>& members)
    : checkHighlight(std::move(f))
{
    for (Highlightable* member : members)
        highlightables.Add(member);
}

void HighlightableGroup::UpdateHighlight(bool b)
{
    for (const Ref<Highlightable>& member : highlightables)
        member->UpdateHighlight(b);
}

void HighlightableGroup::UpdateHighlight()
{
    UpdateHighlight(checkHighlight && checkHighlight());
}

} // namespace Velmora

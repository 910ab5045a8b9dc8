#pragma once

#include "ui/UIFwd.h"

namespace Velmora {

// Switches the look of an entry that is, or is no longer, the selected one: any of a colour, a sprite and a marker.
class Highlightable : public Behaviour {
public:
    Event<bool> OnHighlight;

    // The one on the component's object, which is added if there is none.
    static Highlightable& Get(Behaviour& component);

    virtual void UpdateHighlight(bool b);

    Highlightable& AddHighlightListener(std::function<void(bool)> callback);
    Highlightable& SetHighlightColor(Graphic& graphic, Color h, Color n);
    Highlightable& SetHighlightSprite(Image& image, Sprite* h, Sprite* n);
    Highlightable& SetHighlightSignObj(SceneObject& sign);

    void Bind(Fields& fields) override;

private:
    Weak<Graphic> m_graphic;
    bool colorSwitch = false;
    Color highlightColor;
    Color normalColor;
    Weak<Image> m_image;
    bool spriteSwitch = false;
    Ref<Sprite> highlightSprite;
    Ref<Sprite> normalSprite;
    Weak<SceneObject> SignObj;
    bool gameObjectSwitch = false;
};

// The same settings in one call, on the highlightable of the first argument's object.
namespace HighlightableExt {

Highlightable& AddHighlightListener(Behaviour& component, std::function<void(bool)> callback);
Highlightable& SetHighlightColor(Graphic& graphic, Color h, Color n);
Highlightable& SetHighlightSprite(Image& image, Sprite* h, Sprite* n);
Highlightable& SetHighlightSignObj(Behaviour& component, SceneObject& sign);

} // namespace HighlightableExt

// Highlightables that switch together.
class HighlightableGroup {
public:
    HighlightableGroup() = default;
    explicit HighlightableGroup(const std::vector<Highlightable*>& members);
    HighlightableGroup(std::function<bool()> f, const std::vector<Highlightable*>& members);

    OrderedSet<Ref<Highlightable>> highlightables;
    Event<bool> OnHighlight;
    std::function<bool()> checkHighlight;

    void UpdateHighlight(bool b);
    // Asks checkHighlight; without one the answer is no.
    void UpdateHighlight();
};

} // namespace Velmora

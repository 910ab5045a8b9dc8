#pragma once

#include "engine/ui/Widget.h"

#include <vector>

namespace Engine {

class ContentFitter;
class LayoutItem;

// A widget that sets sizes or positions in the layout step of every frame: widths throughout the interface first,
// then heights, which may depend on them; outer objects before inner ones.
class LayoutController : public Widget {
public:
    virtual void Arrange(Axis axis) = 0;
    // The place in that order; lower goes first.
    virtual int Depth() const;

    void OnEnable() override;
    void OnDisable() override;
};

// Places its object's children in sibling order, skipping inactive ones and those without a rectangle.
class LayoutGroup : public LayoutController {
public:
    Insets padding;
    // Where the children gather when there is room to spare: (0, 1) is top left.
    Vector2 alignment{0, 1};

    // The size that just holds the children and the padding.
    virtual float PreferredSize(Axis axis) = 0;
    // Whether the group, and not the child's own Fit, has the last word on this child's size.
    virtual bool ControlsSize(RectTransform& child, Axis axis) const = 0;
    // The group that places this rectangle, or none.
    static LayoutGroup* Placing(RectTransform& child);

    void Bind(Fields& fields) override;

protected:
    // A child that the group places, with the behaviours of it that the group consults, found in one walk over them.
    struct Item {
        RectTransform* rect;
        // Its first LayoutItem, if that is enabled.
        const LayoutItem* settings;
        // Its first ContentFitter, enabled or not.
        const ContentFitter* fitter;
    };

    // Good until the next call on this group.
    const std::vector<Item>& Items();
    float InnerSize(Axis axis) const;
    // The share of `spare` room that goes before the children.
    float LeadingSpace(Axis axis, float spare) const;
    // `offset` runs from the padded left or top edge.
    void Put(RectTransform& child, Axis axis, float offset, float size) const;

private:
    std::vector<Item> m_items;
};

// Brings every layout on and below an object up to date now, whether or not the object is shown.
void RebuildLayout(SceneObject& root);

} // namespace Engine

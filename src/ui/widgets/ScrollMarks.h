#pragma once

#include "ui/UIFwd.h"

namespace Engine {
class ScrollView;
}

namespace Velmora {

// Keeps the marks at the two ends of a scrolling list true: each shows while something of the list lies beyond its
// end of the view. It sits on the list's scroll view, whose view stops a strip short of each end so that the marks,
// bobbing in the strips, never cover a line; the strips are the template's, and code reads them from here.
class ScrollMarks final : public Behaviour {
public:
    Ref<MoreHint> MoreAbove;
    Ref<MoreHint> MoreBelow;

    // Whether a line of the list lies above or below the view, by more than rounding.
    bool LiesAbove() const;
    bool LiesBelow() const;
    // Gives the view its strips back, or lets it fill the list's whole rectangle, for a list that is known to fit.
    void KeepStrips(bool keep);

    void Bind(Fields& fields) override;
    void OnCreate() override;
    void OnAfterFrame() override;

private:
    ScrollView& Scroll() const;
    // Where the list's lines lie in the view's space: its content without the padding at its ends.
    Rect Lines() const;

    // The view's rectangle as the template places it, inside the strips.
    Vector2 m_viewSizeDelta;
    Vector2 m_viewPosition;
};

} // namespace Velmora

/*
 * Adds a settable callback to each of a button's pointer and selection events, so that an owner
 * can react without deriving a class.
 */
#pragma once

#include "engine/ui/Button.h"
#include "ui/UIFwd.h"

namespace Velmora {

// A button that reports every pointer and selection event, after reacting to it like any other.
class VelmoraButton : public Button {
public:
    using SelectionAction = std::function<void(VelmoraButton&)>;
    using PointerAction = std::function<void(VelmoraButton&, const PointerEvent&)>;

    // Each of these holds a single function: assigning another replaces the first, and an empty
    // one is skipped.
    SelectionAction Action_OnSelect;
    SelectionAction Action_OnDeselect;
    PointerAction Action_OnPointerEnter;
    PointerAction Action_OnPointerExit;
    PointerAction Action_OnPointerDown;
    PointerAction Action_OnPointerUp;
    PointerAction Action_OnPointerClick;

    // A derived class that overrides one of these must call this version, or the matching callback
    // no longer runs.
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnPointerEnter(const PointerEvent& event) override;
    void OnPointerExit(const PointerEvent& event) override;
    void OnSelect() override;
    void OnDeselect() override;
    void OnPointerClick(const PointerEvent& event) override;
};

} // namespace Velmora

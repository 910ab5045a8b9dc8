#pragma once

#include "engine/ui/pointer/PointerEvent.h"
#include "shell/Prelude.h"
#include "ui/UIFwd.h"

namespace Velmora {

// The surface behind a map, which reports the drags that pan it, in screen pixels.
class MapDragLayer final : public Behaviour, public IDragHandler {
public:
    std::function<void(Vector2)> Action_OnBeginDrag;
    std::function<void(Vector2)> Action_OnDrag;
    std::function<void()> Action_OnEndDrag;

    void OnBeginDrag(const PointerEvent& event) override { CallIfSet(Action_OnBeginDrag, event.position); }
    void OnDrag(const PointerEvent& event) override { CallIfSet(Action_OnDrag, event.position); }
    void OnEndDrag(const PointerEvent&) override { CallIfSet(Action_OnEndDrag); }
};

} // namespace Velmora

#pragma once

#include "shell/Prelude.h"

namespace Velmora {

// What becomes of a sub-tree that is dropped on the zone.
enum class DisconnectType : int32_t {
    Unit,      // the sub-tree falls apart into single organs
    Component, // it is stored whole
};

// A zone that takes a dragged organ off the map.
class DisconnectArea final : public Behaviour {
public:
    Velmora::DisconnectType Type() const { return DisconnectType; }
    void SetShow(bool show);
    void UpdateHighlight(bool highlight);

    void Bind(Fields& fields) override;

private:
    Velmora::DisconnectType DisconnectType = Velmora::DisconnectType::Unit;
    Ref<SceneObject> HighlightObj;
    Ref<SceneObject> NotHighlightObj;
};

} // namespace Velmora

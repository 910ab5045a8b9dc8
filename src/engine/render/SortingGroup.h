#pragma once

#include "base/Rect.h"
#include "engine/scene/Behaviour.h"

namespace Engine {

// Keeps the renderers of one figure together. Among figures of the same sorting layer and order, the one whose group
// stands lower on the screen is drawn in front, whole.
class SortingGroup final : public Behaviour {
public:
    // World units from the group beyond which the figure draws nothing. A figure that is further than this out of
    // view is passed over without a look at its parts. 0: unknown.
    float reach = 0;

    bool IsOutOf(const Rect& view) const;

    void Bind(Fields& fields) override;
    void OnCreate() override;
};

} // namespace Engine

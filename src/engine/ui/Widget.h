#pragma once

#include "engine/ui/RectTransform.h"

namespace Engine {

class Canvas;

// A behaviour that occupies its object's rectangle. Widgets can be read and changed before their object has ever
// been shown.
class Widget : public Behaviour {
public:
    RectTransform& RectTrans() const;
    // The nearest canvas on or above the object, or none.
    Canvas* FindCanvas() const;

    void OnBuilt() override;

private:
    mutable Weak<RectTransform> m_rect;
};

} // namespace Engine

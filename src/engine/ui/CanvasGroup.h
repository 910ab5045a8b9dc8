#pragma once

#include "engine/scene/Behaviour.h"

namespace Engine {

// Fades or switches off its object and everything below it. Nested groups multiply.
class CanvasGroup final : public Behaviour {
public:
    float alpha = 1;
    // While false, the controls below are still hit but do not react.
    bool interactable = true;
    // While false, pointers pass through everything below.
    bool blocksRaycasts = true;

    void Bind(Fields& fields) override;
};

} // namespace Engine

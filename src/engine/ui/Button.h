#pragma once

#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

#include <string>

namespace Engine {

// A behaviour with operations that a template can put on a button: `Button: {onClick: Name}` calls the nearest
// target, on the button or above it, that knows the name.
class IClickTarget {
public:
    virtual ~IClickTarget() = default;
    // Returns whether the operation is one of this behaviour's.
    virtual bool RunClickOperation(const std::string& operation) = 0;
};

// A control that is tapped.
class Button : public Selectable, public IPointerClickHandler {
public:
    Button();

    UiEvent<>& OnClick() const { return *m_onClick; }

    void OnPointerClick(const PointerEvent& event) override;
    void Bind(Fields& fields) override;
    void OnBuilt() override;

private:
    void RunBoundOperation();

    Ref<UiEvent<>> m_onClick;
    std::string m_operation;
};

} // namespace Engine

#pragma once

#include "base/Event.h"
#include "base/Object.h"
#include "base/Vector2.h"

#include <string>
#include <vector>

namespace Engine {

using namespace Base;

// Something the player can do, apart from the controls that do it. While enabled it raises Performed whenever the
// value of its strongest binding changes to something other than zero, and Canceled when that returns to zero. A
// button reads as (1, 0).
//
// A binding path is "<Keyboard>/Escape", "<Mouse>/LeftButton", "<Gamepad>/South" or "<Gamepad>/LeftStick", with the
// names of Controls.h in any case. A path that names no control reads as zero, like a device that is not plugged in.
class InputAction final : public Object {
public:
    struct Binding {
        std::string path; // For a composite, its kind.
        std::string group;
        std::string part; // The role in the composite before it; empty for a binding of its own.
        bool isComposite = false;
    };

    explicit InputAction(std::string actionName = {});

    std::string name;
    Event<Vector2> Performed;
    Event<Vector2> Canceled;

    void AddBinding(std::string path, std::string group = {});
    // Starts a composite: "2DVector" or "Dpad" with the parts up, down, left and right, or "1DAxis" with negative
    // and positive.
    void AddCompositeBinding(std::string kind);
    // Binds one part of the composite started last.
    void AddCompositePart(std::string part, std::string path, std::string group = {});
    const std::vector<Binding>& Bindings() const { return m_bindings; }

    void Enable();
    // An action that is being performed is cancelled.
    void Disable();
    bool Enabled() const { return m_enabled; }
    Vector2 ReadValue() const { return m_value; }

private:
    friend class Input;

    void Poll();
    void ChangeValue(Vector2 value);

    std::vector<Binding> m_bindings;
    Vector2 m_value;
    bool m_enabled = false;
    bool m_polled = false;
};

} // namespace Engine

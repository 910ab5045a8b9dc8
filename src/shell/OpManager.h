#pragma once

#include "engine/ui/UiEvent.h"
#include "framework/core/SingletonObj.h"
#include "shell/ops/CustomInputEvents.h"
#include "shell/ops/Operation.h"

#include <span>

namespace Engine {
class Button;
}

namespace Velmora {

// The name under which the screens register all their operations.
inline constexpr const char* DefaultOpName = "DefaultOpName";

// A drag's start (x, y) and, for the longer form, its current point (x, y).
using StartDragOperation = Operation<float, float>;
using DragOperation = Operation<float, float, float, float>;

// The gate through which interface operations run, and the hub of the custom input events.
//
// A widget registers a named operation on an event instead of listening to it; screens do so through OpManagerExt.
// The event gets one listener, the gate, which runs each name's operations unless a restriction forbids it. A
// blocked operation does nothing, silently.
class OpManager final : public SingletonObj<OpManager>, public CustomInputEvents {
public:
    // Told the event after each operation that passed.
    using OpedListener = Operation<UiEventBase&>;
    // Asked with the event and its arguments; false blocks the operation.
    using Filter = std::function<bool(UiEventBase&, std::span<const float>)>;

    void AddClickOp(UiEvent<>& e, const std::string& opname, Operation<> op);
    void AddEventHandle_StarDragOp(UiEvent<float, float>& e, const std::string& opname, StartDragOperation op);
    void AddEventHandle_DraggingOp(UiEvent<float, float, float, float>& e, const std::string& opname, DragOperation op);
    void AddEventHandle_EndDragOp(UiEvent<float, float, float, float>& e, const std::string& opname, DragOperation op);

    // Restrictions add up; `overwrite` calls ResetValid first.
    void SetOnlyValidOp(const std::string& name, bool overwrite);
    void SetInvalidOp(const std::string& name, bool overwrite);
    void SetOnlyEvent(UiEventBase& e, bool overwrite, OpedListener callback = {}, Filter filter = {});
    void SetValidEvents(const std::vector<Ref<UiEventBase>>& es, bool overwrite, OpedListener callback = {},
                        Filter filter = {});
    void SetOnlyButton(Button& btn, bool overwrite, OpedListener callback = {}, Filter filter = {});
    // Lifts every restriction and drops the listeners.
    void ResetValid();
    bool UnderControl() const;

    void AddOpedListener(OpedListener callback);
    void RemoveOpedListener(const OpedListener& callback);

private:
    template <class... Args>
    class Gate;

    template <class... Args>
    void AddOp(UiEvent<Args...>& e, const std::string& opname, Operation<Args...> op);
    void ForgetDeadEvents();
    void CheckOpValid(UiEventBase& e, const std::string& name, const std::function<void()>& ifValid,
                      std::span<const float> eps);

    OrderedMap<Weak<UiEventBase>, Ref<Object>> m_gates;
    size_t m_gatesAfterSweep = 0;

    // When not empty, only these names may run.
    std::vector<std::string> Valids;
    std::vector<std::string> Invalids;
    // When not empty, only the operations of these events may run.
    OrderedSet<Weak<UiEventBase>> ValidEvents;
    std::vector<Filter> Filters;
    std::vector<OpedListener> OpedEvent;
};

} // namespace Velmora

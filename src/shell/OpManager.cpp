/*
 * Runs interface operations behind one gate per event, so that they can be blocked by name, by
 * event or by filter. AddOp finds or makes the event's Gate and stores the operation there under
 * its name. When the event fires, Gate::Pass takes the names in turn and CheckOpValid decides
 * whether each one's operations run. The restrictions and the listeners are shared by all gates,
 * and ResetValid clears them together.
 */
#include "shell/OpManager.h"

#include "base/Lists.h"
#include "engine/ui/Button.h"
#include "shell/ops/OpListenerHub.h"

namespace Velmora {

// The one listener that an event gets, with the operations registered on that event.
template <class... Args>
class OpManager::Gate final : public Object {
public:
    Gate(OpManager& manager, UiEventBase& event) : m_manager(manager), m_event(event) {}

    void Pass(Args... args)
    {
        // Gathers the arguments so that one filter type serves all events: a click gives an empty
        // span, a drag's start two floats, dragging four.
        const std::array<float, sizeof...(Args)> eps{args...};
        UiEventBase& event = *m_event;
        // Each name is checked just before it runs, so a restriction set by one name's operation
        // already applies to the names after it.
        for (const std::string& name : operations.Names())
            m_manager.CheckOpValid(
                event, name, [&] { operations.ExcuteOp(name, args...); }, eps);
    }

    OpListenerHub<Args...> operations;

private:
    OpManager& m_manager;
    Weak<UiEventBase> m_event;
};

template <class... Args>
void OpManager::AddOp(UiEvent<Args...>& e, const std::string& opname, Operation<Args...> op)
{
    using EventGate = Gate<Args...>;
    const Weak<UiEventBase> key(&e);
    // The table stores gates as plain Objects. The cast holds because a gate is stored only below,
    // under an event with the same Args.
    Ref<EventGate> gate = static_cast<EventGate*>(m_gates.GetOr(key).Get());
    // Clearing an event takes its gate away, and the operations with it.
    if (!gate || !e.Contains(Handler(gate, &EventGate::Pass))) {
        ForgetDeadEvents();
        gate = Make<EventGate>(*this, e);
        m_gates.Set(key, gate);
        e += Handler(gate, &EventGate::Pass);
    }
    gate->operations.AddListner(opname, std::move(op));
}

// Sweeping only when the table has doubled keeps a screen of many buttons from costing their square.
void OpManager::ForgetDeadEvents()
{
    // If a sweep left 10 gates, the next one waits until there are 20.
    if (m_gates.Size() < 2 * m_gatesAfterSweep)
        return;
    m_gates.RemoveIf([](const Weak<UiEventBase>& event, const Ref<Object>&) { return !event.Get(); });
    m_gatesAfterSweep = m_gates.Size();
}

void OpManager::AddClickOp(UiEvent<>& e, const std::string& opname, Operation<> op)
{
    AddOp(e, opname, std::move(op));
}

void OpManager::AddEventHandle_StarDragOp(UiEvent<float, float>& e, const std::string& opname, StartDragOperation op)
{
    AddOp(e, opname, std::move(op));
}

void OpManager::AddEventHandle_DraggingOp(UiEvent<float, float, float, float>& e, const std::string& opname,
                                          DragOperation op)
{
    AddOp(e, opname, std::move(op));
}

void OpManager::AddEventHandle_EndDragOp(UiEvent<float, float, float, float>& e, const std::string& opname,
                                         DragOperation op)
{
    AddOp(e, opname, std::move(op));
}

void OpManager::SetOnlyValidOp(const std::string& name, bool overwrite)
{
    if (overwrite)
        ResetValid();
    // A further name widens the choice: after A and then B without `overwrite`, both may run.
    if (!ListContains(Valids, name))
        Valids.push_back(name);
}

void OpManager::SetInvalidOp(const std::string& name, bool overwrite)
{
    if (overwrite)
        ResetValid();
    if (!ListContains(Invalids, name))
        Invalids.push_back(name);
}

void OpManager::SetOnlyEvent(UiEventBase& e, bool overwrite, OpedListener callback, Filter filter)
{
    SetValidEvents({Ref<UiEventBase>(e)}, overwrite, std::move(callback), std::move(filter));
}

void OpManager::SetValidEvents(const std::vector<Ref<UiEventBase>>& es, bool overwrite, OpedListener callback,
                               Filter filter)
{
    // Has to come first, because ResetValid also drops the listeners and would take the new
    // callback with it. With an empty `es`, no restriction by event is added.
    if (overwrite)
        ResetValid();
    for (const Ref<UiEventBase>& event : es)
        ValidEvents.Add(event);
    AddOpedListener(std::move(callback));
    if (filter)
        Filters.push_back(std::move(filter));
}

void OpManager::SetOnlyButton(Button& btn, bool overwrite, OpedListener callback, Filter filter)
{
    SetOnlyEvent(btn.OnClick(), overwrite, std::move(callback), std::move(filter));
}

void OpManager::ResetValid()
{
    Valids.clear();
    Invalids.clear();
    ValidEvents.Clear();
    Filters.clear();
    OpedEvent.clear();
}

bool OpManager::UnderControl() const
{
    // Listeners do not count, since they only watch and block nothing.
    return !Valids.empty() || !Invalids.empty() || !ValidEvents.Empty() || !Filters.empty();
}

void OpManager::AddOpedListener(OpedListener callback)
{
    if (callback)
        OpedEvent.push_back(std::move(callback));
}

void OpManager::RemoveOpedListener(const OpedListener& callback)
{
    // Searches from the back, so of equal listeners the newest goes: A, B, A becomes A, B. Erase
    // needs a forward iterator, and `std::next(last).base()` is the one that points at the element
    // found.
    const auto last = std::find_if(OpedEvent.rbegin(), OpedEvent.rend(),
                                   [&callback](const OpedListener& each) { return callback.Equals(each); });
    if (last != OpedEvent.rend())
        OpedEvent.erase(std::next(last).base());
}

void OpManager::CheckOpValid(UiEventBase& e, const std::string& name, const std::function<void()>& ifValid,
                             std::span<const float> eps)
{
    // Every kind of restriction has to agree, so a name that is in both Valids and Invalids is
    // blocked.
    if (!Valids.empty() && !ListContains(Valids, name))
        return;
    if (ListContains(Invalids, name))
        return;
    if (!ValidEvents.Empty() && !ValidEvents.Contains(Weak<UiEventBase>(e)))
        return;
    // Walks a snapshot, so a filter may change the restrictions, even through ResetValid, without
    // disturbing the loop.
    for (const Filter& filter : SnapshotOf(Filters)) {
        if (!filter(e, eps))
            return;
    }

    // Taken first: a listener that the operation itself adds is waiting for the next one.
    const std::vector<OpedListener> listeners = OpedEvent;
    // The listeners hear of the event only after the operations have returned; an exception from
    // one of them skips the listeners.
    ifValid();
    for (const OpedListener& listener : listeners)
        listener(e);
}

} // namespace Velmora

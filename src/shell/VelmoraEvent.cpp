/*
 * Keeps a list of callbacks behind a mutex and calls them from a copy, so a callback may itself
 * add to or remove from the event without deadlock.
 */
#include "shell/VelmoraEvent.h"

#include "base/Lists.h"

namespace Velmora {

VelmoraEvent::Callback::Callback(std::function<void()> function)
{
    if (function)
        m_function = std::make_shared<const std::function<void()>>(std::move(function));
}

bool VelmoraEvent::Callback::operator==(const Callback& other) const
{
    // Copies share one function object, and two empty callbacks share null; separately built
    // member callbacks need the second test.
    return m_function == other.m_function || (m_sameTarget && other.m_function && m_sameTarget(*other.m_function));
}

void VelmoraEvent::Add(Callback cb)
{
    const std::scoped_lock lock(m_mutex);
    m_listeners.push_back(std::move(cb));
}

void VelmoraEvent::Remove(const Callback& cb)
{
    const std::scoped_lock lock(m_mutex);
    Base::RemoveFirst(m_listeners, cb);
}

void VelmoraEvent::Invoke() const
{
    for (const Callback& cb : Snapshot()) {
        // With two equal entries, removing one meanwhile still lets both turns run, since the
        // other is found.
        if (cb.m_function && Contains(cb))
            (*cb.m_function)();
    }
}

std::vector<VelmoraEvent::Callback> VelmoraEvent::Snapshot() const
{
    const std::scoped_lock lock(m_mutex);
    return m_listeners;
}

bool VelmoraEvent::Contains(const Callback& cb) const
{
    const std::scoped_lock lock(m_mutex);
    return Base::ListContains(m_listeners, cb);
}

} // namespace Velmora

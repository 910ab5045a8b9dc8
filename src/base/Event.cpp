#include "base/Event.h"

#include <algorithm>
#include <vector>

namespace Base::Detail {
namespace {

bool IsGone(const Listener& listener)
{
    return !listener.IsLive();
}

// Every listener of every event gets the next number, so that each list is sorted by it.
uint64_t g_lastOrder = 0;

// The thunk is left out: one virtual function can be named through several classes.
bool AreEqual(const Listener& a, const Listener& b)
{
    return a.target == b.target && a.callee == b.callee && a.life.Serial() == b.life.Serial();
}

} // namespace

struct ListenerList::Storage {
    std::vector<Listener> listeners;
    size_t removed = 0; // entries left in place by removals, until they outnumber the rest
    int holders = 1;

    // Leaves the entry in place with its order, so that removing from a long list costs no shift of the rest and the
    // list stays sorted.
    void RemoveAt(size_t index)
    {
        listeners[index] = Listener{.order = listeners[index].order};
        if (++removed > listeners.size() / 2) {
            std::erase_if(listeners, IsGone);
            removed = 0;
        }
    }
};

ListenerList::ListenerList(const ListenerList& other) : m_storage(other.m_storage)
{
    if (m_storage)
        ++m_storage->holders;
}

ListenerList& ListenerList::operator=(const ListenerList& other)
{
    ListenerList copy(other);
    std::swap(m_storage, copy.m_storage);
    return *this;
}

ListenerList::~ListenerList()
{
    Drop(m_storage);
}

void ListenerList::Drop(Storage* storage)
{
    if (storage && --storage->holders == 0)
        delete storage;
}

ListenerList::Storage& ListenerList::Unshared()
{
    if (!m_storage)
        m_storage = new Storage;
    else if (m_storage->holders > 1)
        Drop(std::exchange(m_storage, new Storage{m_storage->listeners, m_storage->removed}));
    return *m_storage;
}

EventToken ListenerList::Append(Listener listener)
{
    // Sweeping only before the list would grow keeps it bounded at a constant cost per handler.
    Storage& storage = Unshared();
    if (storage.listeners.size() == storage.listeners.capacity()) {
        std::erase_if(storage.listeners, IsGone);
        storage.removed = 0;
    }
    listener.order = ++g_lastOrder;
    storage.listeners.push_back(std::move(listener));
    return {g_lastOrder};
}

void ListenerList::RemoveLastEqual(const Listener& listener)
{
    for (size_t i = m_storage ? m_storage->listeners.size() : 0; i-- > 0;) {
        if (m_storage->listeners[i].thunk && AreEqual(m_storage->listeners[i], listener)) {
            Unshared().RemoveAt(i);
            return;
        }
    }
}

bool ListenerList::HasEqual(const Listener& listener) const
{
    return m_storage && std::ranges::any_of(m_storage->listeners, [&](const Listener& each) {
               return each.thunk && AreEqual(each, listener);
           });
}

void ListenerList::Remove(EventToken token)
{
    if (!token || !m_storage)
        return;
    const std::vector<Listener>& listeners = m_storage->listeners;
    const auto found = std::ranges::lower_bound(listeners, token.id, {}, &Listener::order);
    if (found != listeners.end() && found->order == token.id && found->thunk)
        Unshared().RemoveAt(static_cast<size_t>(found - listeners.begin()));
}

void ListenerList::Clear()
{
    Drop(std::exchange(m_storage, nullptr));
}

bool ListenerList::Empty() const
{
    return !m_storage || std::ranges::all_of(m_storage->listeners, IsGone);
}

size_t ListenerList::Size() const
{
    return m_storage ? std::ranges::count_if(m_storage->listeners, std::not_fn(IsGone)) : 0;
}

ListenerList::Snapshot::Snapshot(const ListenerList& list) : m_storage(list.m_storage)
{
    if (m_storage) {
        ++m_storage->holders;
        listeners = m_storage->listeners;
    }
}

ListenerList::Snapshot::~Snapshot()
{
    Drop(m_storage);
}

} // namespace Base::Detail

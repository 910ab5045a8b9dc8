#include "base/Event.h"

#include <algorithm>
#include <vector>

namespace Base::Detail {
namespace {

bool IsGone(const Listener& listener)
{
    return listener.life.IsCut();
}

// The thunk is left out: one virtual function can be named through several classes.
bool AreEqual(const Listener& a, const Listener& b)
{
    return a.target == b.target && a.callee == b.callee && a.life.Serial() == b.life.Serial();
}

} // namespace

struct ListenerList::Storage {
    std::vector<Listener> listeners;
    int holders = 1;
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
        Drop(std::exchange(m_storage, new Storage{m_storage->listeners}));
    return *m_storage;
}

void ListenerList::Append(Listener listener)
{
    // Sweeping only before the list would grow keeps it bounded at a constant cost per handler.
    std::vector<Listener>& listeners = Unshared().listeners;
    if (listeners.size() == listeners.capacity())
        std::erase_if(listeners, IsGone);
    listeners.push_back(std::move(listener));
}

void ListenerList::RemoveLastEqual(const Listener& listener)
{
    for (size_t i = m_storage ? m_storage->listeners.size() : 0; i-- > 0;) {
        if (AreEqual(m_storage->listeners[i], listener)) {
            std::vector<Listener>& listeners = Unshared().listeners;
            listeners.erase(listeners.begin() + static_cast<ptrdiff_t>(i));
            return;
        }
    }
}

bool ListenerList::HasEqual(const Listener& listener) const
{
    return m_storage &&
           std::ranges::any_of(m_storage->listeners, [&](const Listener& each) { return AreEqual(each, listener); });
}

void ListenerList::Remove(EventToken token)
{
    if (token && m_storage)
        std::erase_if(Unshared().listeners, [&](const Listener& each) { return each.closure.Serial() == token.id; });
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

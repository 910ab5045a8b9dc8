/*
 * Keeps the named components and tells each one, then the event's listeners, when it joins or
 * leaves. Both ways of adding meet in Register. Lookups by type are answered from a cache that is
 * emptied on each change.
 */
#include "framework/core/ComponentContainer.h"

namespace Dravik {

ComponentContainer::~ComponentContainer()
{
    // Components are released only at the end of the frame, so they outlive this container.
    for (const Ref<Component>& c : components.Values()) {
        // A component that has since joined another container keeps its link to that one.
        if (c->ComFetcher == this)
            c->ComFetcher = nullptr;
    }
}

void ComponentContainer::Add(Ref<Component> c)
{
    if (c->Name.empty())
        Fail("Component has no name");
    if (components.ContainsKey(c->Name))
        Fail("Component name conflicted: {}", c->Name);
    Register(*c);
}

void ComponentContainer::Add(const std::string& name, Ref<Component> c)
{
    if (components.ContainsKey(name))
        Fail("Component has already got name: {}", c->Name);
    c->Name = name;
    Register(*c);
}

void ComponentContainer::Register(Component& c)
{
    components.Set(c.Name, &c);
    // Cleared before OnAdded, which may already look up siblings by type. A remembered miss could
    // be wrong now.
    m_firstOfType.clear();
    c.ComFetcher = this;
    c.OnAdded();
    ComponentAdded(c);
}

Ref<Component> ComponentContainer::Remove(const std::string& name)
{
    // This reference keeps the component alive through the callbacks after its entry is gone.
    Ref<Component> c = components[name];
    if (!c)
        return nullptr;
    components.Remove(name);
    m_firstOfType.clear();
    c->OnRemoved();
    ComponentRemoved(*c);
    return c;
}

Component* ComponentContainer::GetByName(const std::string& name) const
{
    return components[name].Get();
}

void* ComponentContainer::FindFirst(const TypeQuery& query) const
{
    if (query.slot >= m_firstOfType.size())
        m_firstOfType.resize(query.slot + 1);
    std::optional<void*>& first = m_firstOfType[query.slot];
    if (!first) {
        // A stored null records that nothing matches, so a miss is not searched for again either.
        first = nullptr;
        for (const Ref<Component>& c : components.Values()) {
            if (void* match = query.cast(c.Get())) {
                first = match;
                break;
            }
        }
    }
    return *first;
}

} // namespace Dravik

#pragma once

#include "base/OrderedMap.h"
#include "engine/scene/Behaviour.h"

namespace Engine {

// The behaviours that templates can name. Each folder enters its own in one function, called at boot.
class BehaviourRegistry {
public:
    static BehaviourRegistry& I()
    {
        static auto* registry = new BehaviourRegistry;
        return *registry;
    }

    template <class T>
    void Add(const std::string& name)
    {
        if (m_types.GetOr(name, &BehaviourTypeOf<T>()) != &BehaviourTypeOf<T>())
            Fail("two behaviours are named \"{}\"", name);
        m_types.Set(name, &BehaviourTypeOf<T>());
    }

    const BehaviourType* Find(const std::string& name) const { return m_types.GetOr(name); }

private:
    OrderedMap<std::string, const BehaviourType*> m_types;
};

} // namespace Engine

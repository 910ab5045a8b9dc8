#pragma once

#include "base/Event.h"
#include "framework/collections/StableDictionary.h"
#include "framework/core/Component.h"

#include <optional>
#include <string>
#include <vector>

namespace Dravik {

// Holds components under unique names, in the order in which they were added.
class ComponentContainer final : public IComponentFetcher {
public:
    ComponentContainer() = default;
    ComponentContainer(const ComponentContainer&) = delete;
    ComponentContainer& operator=(const ComponentContainer&) = delete;
    ~ComponentContainer();

    // Registers `c` under its own name. Throws when it has none or the name is taken.
    void Add(Ref<Component> c);
    // Names `c` and registers it. Throws, changing nothing, when the name is taken.
    void Add(const std::string& name, Ref<Component> c) override;
    Ref<Component> Remove(const std::string& name) override;
    Component* GetByName(const std::string& name) const override;
    Snapshot<Ref<Component>> All() const { return components.ValueArray(); }

    // Raised after the component's own OnAdded or OnRemoved.
    Event<Component&> ComponentAdded;
    Event<Component&> ComponentRemoved;

private:
    void* FindFirst(const TypeQuery& query) const override;
    void Register(Component& c);

    StableDictionary<std::string, Ref<Component>> components;
    mutable std::vector<std::optional<void*>> m_firstOfType; // By type slot; forgotten whenever the set changes.
};

} // namespace Dravik

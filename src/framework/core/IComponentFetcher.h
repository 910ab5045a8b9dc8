#pragma once

#include "base/Object.h"

#include <cstddef>
#include <string>

namespace Dravik {
using namespace Base;

class Component;

// A registry of named components, as its members see it. Lookups give null when nothing matches.
class IComponentFetcher {
public:
    virtual Component* GetByName(const std::string& name) const = 0;
    virtual Ref<Component> Remove(const std::string& name) = 0;
    virtual void Add(const std::string& name, Ref<Component> com) = 0;

    // The first component that is a T, which may be a class or an interface. Cheap enough for every frame.
    template <class T>
    T* Get() const
    {
        static const TypeQuery query{NextTypeSlot(), [](Component* c) -> void* { return dynamic_cast<T*>(c); }};
        return static_cast<T*>(FindFirst(query));
    }

protected:
    // A type being asked for: a dense number to remember the answer under, and the test itself.
    struct TypeQuery {
        std::size_t slot;
        void* (*cast)(Component*);
    };

    ~IComponentFetcher() = default;
    virtual void* FindFirst(const TypeQuery& query) const = 0;

private:
    static std::size_t NextTypeSlot();
};

} // namespace Dravik

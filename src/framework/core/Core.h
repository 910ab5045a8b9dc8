#pragma once

#include "framework/core/ComponentContainer.h"
#include "framework/core/IFrameDrived.h"

#include <string>
#include <vector>

namespace Dravik {

// Owns a set of components and initialises, ticks and closes them in the order in which they were added.
// Each pass covers the components that were there when it began.
class Core {
public:
    virtual ~Core() = default;

    // Ticks the components that implement IFrameDrived. `timeElapsed` is in whole milliseconds.
    virtual void RunOneFrame(int timeElapsed);
    virtual void Initialize();
    virtual void Close();

    void Add(const std::string& name, Ref<Component> c);
    void Add(Ref<Component> c);
    void Remove(const std::string& name);

    Snapshot<Ref<Component>> All() const { return cc.All(); }
    Component* GetByName(const std::string& name) const { return cc.GetByName(name); }

    template <class T>
    T* GetByName(const std::string& name) const
    {
        return dynamic_cast<T*>(cc.GetByName(name));
    }

    // The first component that is a T, or null.
    template <class T>
    T* Get() const
    {
        return cc.Get<T>();
    }

    template <class T>
    std::vector<T*> Gets() const
    {
        std::vector<T*> found;
        for (const Ref<Component>& c : All()) {
            if (T* match = dynamic_cast<T*>(c.Get()))
                found.push_back(match);
        }
        return found;
    }

protected:
    ComponentContainer cc;
};

} // namespace Dravik

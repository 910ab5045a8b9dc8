#pragma once

#include "base/Object.h"
#include "framework/core/IComponentFetcher.h"

#include <string>
#include <string_view>

namespace Dravik {

// A named manager that lives in a Core. OnAdded runs as soon as it is added, when only earlier siblings exist;
// Init runs once all of them are there. Reaching for a sibling before being added throws.
class Component : public Object {
public:
    virtual void Init() {}
    virtual void OnAdded() {}
    virtual void OnRemoved() {}
    virtual void Close() {}

    // The first sibling that is a T, or null.
    template <class T>
    T* GetCom() const
    {
        return Fetcher().Get<T>();
    }
    Component* GetCom(const std::string& name) const;
    void AddCom(const std::string& name, Ref<Component> com);
    Ref<Component> RemoveCom(const std::string& name);

    std::string Name;
    IComponentFetcher* ComFetcher = nullptr; // Set on being added, and left in place on being removed.

protected:
    // These go to the first sibling that implements ILog, and nowhere when there is none.
    void LogInfo(std::string_view str) const;
    void LogWarning(std::string_view str) const;
    void LogError(std::string_view str) const;

private:
    IComponentFetcher& Fetcher() const;
};

} // namespace Dravik

#pragma once

#include "shell/ops/Operation.h"

namespace Velmora {

// The operations of one interface event, by name.
template <class... Args>
class OpListenerHub {
public:
    // The same operation may be added twice.
    void AddListner(const std::string& name, Operation<Args...> action)
    {
        Listeners.GetOrAdd(name).push_back(std::move(action));
    }

    // Removes the first equal one, if any.
    void RemoveListener(const std::string& name, const Operation<Args...>& action)
    {
        auto* list = Listeners.Find(name);
        if (!list)
            return;
        const auto found =
            std::find_if(list->begin(), list->end(), [&action](const auto& each) { return action.Equals(each); });
        if (found != list->end())
            list->erase(found);
    }

    // Runs the operations that the name has now, in the order in which they were added.
    void ExcuteOp(const std::string& name, Args... args) const
    {
        for (const Operation<Args...>& operation : Listeners.GetOr(name))
            operation(args...);
    }

    // In the order of first use.
    std::vector<std::string> Names() const { return Listeners.Keys(); }

private:
    OrderedMap<std::string, std::vector<Operation<Args...>>> Listeners;
};

} // namespace Velmora

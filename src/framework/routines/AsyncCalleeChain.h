#pragma once

#include "base/Lists.h"
#include "framework/routines/Resumable.h"
#include "framework/util/SharedCallback.h"

#include <variant>
#include <vector>

namespace Dravik {

// Calls a list of plain actions and routine-returning functions in order, as one routine. The parameters are kept
// across pauses, so they are values, Refs or Weaks.
template <class... Params>
class AsyncCalleeChain final : public Object {
    static_assert((!std::is_reference_v<Params> && ...));

public:
    using Action = SharedCallback<void(Params...)>;
    using Function = SharedCallback<Ref<Resumable>(Params...)>;
    using Callee = std::variant<Action, Function>;

    void Add(Callee added) { callee.push_back(std::move(added)); }
    // Removes the first copy of this callee.
    void Del(const Callee& removed) { RemoveFirst(callee, removed); }

    // The routine calls the callees that are in the chain at its first step.
    Ref<Resumable> Invoke(Params... params) { return Walk(this, std::move(params)...); }

private:
    static Ref<Resumable> Walk(Ref<AsyncCalleeChain> chain, Params... params)
    {
        const std::vector<Callee> callees = chain->callee;
        for (const Callee& next : callees) {
            if (const Action* action = std::get_if<Action>(&next)) {
                (*action)(params...);
            } else {
                const Ref<Object> routine = std::get<Function>(next)(params...);
                co_yield routine;
            }
        }
    }

    std::vector<Callee> callee;
};

} // namespace Dravik

/*
 * Advances a routine one pause at a time, or drives it and its nested routines to the end.
 */
#include "framework/routines/Resumable.h"

namespace Dravik {

bool Resumable::MoveNext()
{
    if (m_running)
        Fail("a routine cannot advance itself");
    if (m_frame.done())
        return false;

    Promise& promise = m_frame.promise();
    promise.current = nullptr;
    m_running = true;
    m_frame.resume();
    m_running = false;
    // unhandled_exception has stored what the body threw, so resume returned normally and
    // m_running is already cleared here.
    if (promise.failure)
        std::rethrow_exception(std::exchange(promise.failure, nullptr));
    return !m_frame.done();
}

void Async::Async2Sync(Resumable& asyncAct)
{
    while (asyncAct.MoveNext()) {
        if (auto* nested = asyncAct.PausedOn<Resumable>())
            Async2Sync(*nested);
    }
}

} // namespace Dravik

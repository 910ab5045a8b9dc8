/*
 * Steps the listed routines on every tick. OnTimeElapsed hands the elapsed time to Next, where
 * KeepWaiting first spends the step on the waiter; only when that is over does AdvanceNest resume
 * the routine. A routine that ends sets m_finished, and the tick then drops it from the list.
 */
#include "framework/routines/CoroutineManager.h"

#include "base/Lists.h"

namespace Dravik {

namespace {

// Advances the innermost routine of a nest, and the one above it when that ends. False once `routine` has ended.
bool AdvanceNest(Resumable& routine)
{
    auto* nested = routine.PausedOn<Resumable>();
    // While the nested routine still pauses, the short circuit keeps the outer one still; when it
    // ends, the outer one resumes in the same step.
    return (nested && AdvanceNest(*nested)) || routine.MoveNext();
}

} // namespace

void CoroutineManager::Coroutine::Next(int te)
{
    if (KeepWaiting(te))
        return;
    auto* event = op->PausedOn<EventWaiter>();
    if (!AdvanceNest(*op))
        m_finished = true;
    if (event && event->IsAutoReset())
        event->Reset();
}

bool CoroutineManager::Coroutine::KeepWaiting(int te)
{
    // A wait of 100 with ticks of 60 goes to 40 and then -20, and the third tick resumes the
    // routine.
    if (auto* time = op->PausedOn<TimeWaiter>(); time && time->t > 0) {
        time->t -= te;
        return true;
    }
    if (auto* frames = op->PausedOn<FrameWaiter>(); frames && frames->f > 0) {
        --frames->f;
        return true;
    }
    if (auto* event = op->PausedOn<EventWaiter>(); event && !event->IsSet() && !event->Expired()) {
        event->TimeElapsed(te);
        return true;
    }
    if (const auto* condition = op->PausedOn<ConditionWaiter>())
        return !condition->Finished();
    const auto* other = op->PausedOn<Coroutine>();
    return other && !other->Finished();
}

Ref<CoroutineManager::Coroutine> CoroutineManager::StartCoroutine(Ref<Resumable> e, bool runImmediately)
{
    Ref<Coroutine> started = Make<Coroutine>(std::move(e));
    coroutineList.push_back(started);
    if (runImmediately)
        started->Next(0);
    return started;
}

void CoroutineManager::Stop(const ICoroutine* c)
{
    std::erase_if(coroutineList, [c](const Ref<Coroutine>& running) { return running.Get() == c; });
}

void CoroutineManager::OnTimeElapsed(int te)
{
    // The loop runs over a snapshot because a routine may start or stop others, which changes
    // coroutineList.
    for (const Ref<Coroutine>& running : SnapshotOf(coroutineList)) {
        if (!running->Finished())
            running->Next(te);
    }
    std::erase_if(coroutineList, [](const Ref<Coroutine>& running) { return running->Finished(); });
}

} // namespace Dravik

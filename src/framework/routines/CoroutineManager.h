#pragma once

#include "framework/core/Component.h"
#include "framework/core/IFrameDrived.h"
#include "framework/routines/Resumable.h"
#include "framework/routines/Waiters.h"

#include <vector>

namespace Dravik {

// Runs routines from the core's tick, for code that has no scene. Each tick gives one step, in start order, to every
// routine that was there when it began. A nested routine advances one pause per step, whatever it pauses on.
class CoroutineManager final : public Component, public IFrameDrived {
public:
    // The handle of a started routine. Another routine may pause on it.
    class Coroutine final : public Object, public ICoroutine {
    public:
        explicit Coroutine(Ref<Resumable> routine) : op(std::move(routine)) {}

        bool Finished() const override { return m_finished; }
        void SetFinished(bool finished) { m_finished = finished; }

        // One step of `te` milliseconds.
        void Next(int te);

    private:
        // Spends the step on what the routine is paused on, if that is not over yet.
        bool KeepWaiting(int te);

        const Ref<Resumable> op;
        bool m_finished = false;
    };

    Ref<Coroutine> Start(Ref<Resumable> e) { return StartCoroutine(std::move(e), false); }
    // With `runImmediately`, the routine has reached its first pause when this returns.
    Ref<Coroutine> StartCoroutine(Ref<Resumable> e, bool runImmediately);
    // From the next tick on.
    void Stop(const ICoroutine* c);

    void OnTimeElapsed(int te) override;

private:
    std::vector<Ref<Coroutine>> coroutineList;
};

} // namespace Dravik

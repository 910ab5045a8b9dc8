/*
 * Runs coroutines as stacks of frames: awaiting another routine pushes it, while awaiting anything
 * else records a wait, which ends the loop in Resume. Start takes a routine to its first wait, and
 * ResumeDue then resumes the listed runs that are due, in one pass for the frame and one for its
 * end. Stopping only clears a flag; StepFrameEnd later destroys the frames and takes the run off
 * the shared list.
 */
#include "engine/scene/Routine.h"

#include "engine/scene/Time.h"

namespace Engine {
namespace {

std::vector<Ref<RoutineRun>>& Runs()
{
    static auto* runs = new std::vector<Ref<RoutineRun>>;
    return *runs;
}

} // namespace

RoutineRun::RoutineRun(const Object* owner, Routine routine) : m_owner(owner)
{
    Push(std::move(routine));
}

void RoutineRun::Push(Routine routine)
{
    routine.m_frame.promise().m_run = this;
    m_stack.push_back(std::move(routine));
}

void RoutineRun::WaitFor(Wait wait)
{
    m_wait = wait;
    m_waitFrame = Time::FrameCount();
}

bool RoutineRun::IsDue(bool atFrameEnd)
{
    // A wait for the frame's end is due in that pass alone, and may end in the frame it began in.
    if (atFrameEnd || m_wait == Wait::FrameEnd)
        return atFrameEnd && m_wait == Wait::FrameEnd;
    // A NextFrame awaited in frame 10 is first due in frame 11.
    if (m_waitFrame == Time::FrameCount())
        return false;
    if (m_wait == Wait::Seconds)
        return Time::Now() >= m_wakeTime;
    return m_wait != Wait::Custom || !m_custom->KeepWaiting();
}

void RoutineRun::Resume()
{
    m_wait = Wait::None;
    m_customObject.Reset();
    // The wait stays None when a routine is pushed or finishes, so the new top of the stack goes
    // on in the same frame.
    while (m_running && m_wait == Wait::None) {
        // A copy of the handle, because a push during the resume may reallocate the stack.
        const Routine::Frame frame = m_stack.back().m_frame;
        frame.resume();
        if (!frame.done())
            continue;
        // The error skips the awaiting routines and leaves through Guarded, whose caller stops the
        // run.
        if (frame.promise().m_error)
            std::rethrow_exception(frame.promise().m_error);
        m_stack.pop_back();
        m_running = m_running && !m_stack.empty();
    }
}

std::suspend_always Routine::promise_type::await_transform(NextFrame)
{
    m_run->WaitFor(RoutineRun::Wait::Frame);
    return {};
}

std::suspend_always Routine::promise_type::await_transform(EndOfFrame)
{
    m_run->WaitFor(RoutineRun::Wait::FrameEnd);
    return {};
}

std::suspend_always Routine::promise_type::await_transform(WaitSeconds wait)
{
    m_run->WaitFor(RoutineRun::Wait::Seconds);
    m_run->m_wakeTime = Time::Now() + wait.seconds;
    return {};
}

std::suspend_always Routine::promise_type::await_transform(CustomWait& wait)
{
    m_run->WaitFor(RoutineRun::Wait::Custom);
    m_run->m_custom = &wait;
    m_run->m_customObject = ObjectOf(&wait);
    return {};
}

std::suspend_always Routine::promise_type::await_transform(Routine&& inner)
{
    m_run->Push(std::move(inner));
    return {};
}

Ref<RoutineRun> Routines::Start(const Object* owner, Routine routine)
{
    Ref<RoutineRun> run = Make<RoutineRun>(owner, std::move(routine));
    Runs().push_back(run);
    if (!Guarded("routine", [&] { run->Resume(); }))
        run->Stop();
    return run;
}

void Routines::StopAll(const Object& owner)
{
    for (const Ref<RoutineRun>& run : Runs())
        if (run->m_owner.Serial() == owner.Serial())
            run->Stop();
}

void Routines::Clear()
{
    // Each frame may hold the Refs that keep the others' frames alive, so all are stopped before any goes.
    for (const Ref<RoutineRun>& run : Runs())
        run->Stop();
    StepFrameEnd();
    Runs().clear();
}

void Routines::ResumeDue(bool atFrameEnd)
{
    // By index, and only those that were there: a routine may start others.
    for (size_t i = 0, count = Runs().size(); i < count; ++i) {
        // Refers to the run and not to its list entry, which moves if a started routine makes the
        // list grow.
        RoutineRun& run = *Runs()[i];
        const auto step = [&] {
            if (run.m_running && run.IsDue(atFrameEnd))
                run.Resume();
        };
        if (run.m_owner.IsCut() || !Guarded("routine", step))
            run.Stop();
    }
}

void Routines::StepFrameEnd()
{
    ResumeDue(true);

    // No routine is in mid-step here, so the frames of those that were stopped can go, with all that they hold.
    for (size_t i = 0; i < Runs().size(); ++i) {
        RoutineRun& run = *Runs()[i];
        // From the back, so an awaited routine's frame goes before the one that awaits it.
        while (!run.m_running && !run.m_stack.empty())
            run.m_stack.pop_back();
        if (!run.m_running)
            run.m_customObject.Reset();
    }
    std::erase_if(Runs(), [](const Ref<RoutineRun>& run) { return run->m_stack.empty(); });
}

} // namespace Engine

/*
 * Polls each open call once per frame until its lag or the time limit has passed, then answers it
 * with a timeout, its set fault or the outcome of its work.
 */
#include "online/local/CallQueue.h"

#include "base/Clock.h"
#include "base/Completions.h"

#include <limits>

namespace Online {

using namespace Base;

namespace {

// Work that throws something other than a PlatformError is reported as a BackendFailure with its
// message.
std::optional<PlatformError> ErrorOf(const std::function<void()>& work)
{
    try {
        work();
        return std::nullopt;
    } catch (const PlatformError& error) {
        return error;
    } catch (const std::exception& error) {
        return PlatformError{PlatformError::BackendFailure, error.what()};
    }
}

} // namespace

Fault Fault::Fail(int32_t code)
{
    return {PlatformError{code, "simulated failure"}, 0};
}

Fault Fault::Lag(double seconds)
{
    return {std::nullopt, seconds};
}

Fault Fault::Hang()
{
    return Lag(std::numeric_limits<double>::infinity());
}

void CallQueue::Start(Call call, std::function<void()> work, Finish finish)
{
    PollNextFrame(
        std::make_shared<OpenCall>(OpenCall{Clock::Seconds(), m_faults[call], std::move(work), std::move(finish)}));
}

void CallQueue::PollNextFrame(std::shared_ptr<OpenCall> open)
{
    PostCompletion([this, alive = std::weak_ptr(m_alive), open = std::move(open)] {
        // Must come before any member is read, since the queue may already be destroyed.
        if (alive.expired())
            return;
        // With a limit of 10 seconds, a lag of 3 runs the work after 3, while an endless lag times
        // out at 10. A lag equal to the limit still runs it.
        if (Clock::Seconds() - open->startedAt < std::min(open->fault.lag, m_timeLimit))
            PollNextFrame(open);
        else if (open->fault.lag > m_timeLimit)
            open->finish(PlatformError{PlatformError::TimedOut, "the call timed out"});
        else
            open->finish(open->fault.error ? open->fault.error : ErrorOf(open->work));
    });
}

} // namespace Online

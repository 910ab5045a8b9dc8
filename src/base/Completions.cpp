#include "base/Completions.h"

#include <condition_variable>
#include <mutex>
#include <unistd.h>
#include <vector>

namespace Base {
namespace {

struct Completion {
    Lifeline owner;
    std::function<void()> action;
};

struct Queue {
    std::mutex mutex;
    std::vector<Completion> posted;
};

Queue& TheQueue()
{
    static auto* queue = new Queue;
    return *queue;
}

struct Pending {
    std::mutex mutex;
    std::condition_variable settled;
    int count = 0;
};

Pending& ThePending()
{
    static auto* pending = new Pending;
    return *pending;
}

} // namespace

bool IsMainThread()
{
    thread_local const bool isMain = gettid() == getpid();
    return isMain;
}

void PostCompletion(std::function<void()> action)
{
    PostCompletion(Lifeline(), std::move(action));
}

void PostCompletion(Lifeline owner, std::function<void()> action)
{
    const std::lock_guard lock(TheQueue().mutex);
    TheQueue().posted.push_back({owner, std::move(action)});
}

void DeliverCompletions()
{
    std::vector<Completion> due;
    {
        const std::lock_guard lock(TheQueue().mutex);
        due.swap(TheQueue().posted);
    }
    for (const Completion& completion : due)
        if (!completion.owner.IsCut())
            Guarded("completion", completion.action);
}

PendingWork::PendingWork()
{
    const std::lock_guard lock(ThePending().mutex);
    ++ThePending().count;
}

void PendingWork::Done()
{
    if (!std::exchange(m_pending, false))
        return;
    Pending& pending = ThePending();
    const std::lock_guard lock(pending.mutex);
    if (--pending.count == 0)
        pending.settled.notify_all();
}

bool AwaitPendingWork(std::chrono::milliseconds limit)
{
    Pending& pending = ThePending();
    std::unique_lock lock(pending.mutex);
    return pending.settled.wait_for(lock, limit, [&] { return pending.count == 0; });
}

void DropCompletions()
{
    std::vector<Completion> dropped;
    {
        const std::lock_guard lock(TheQueue().mutex);
        dropped.swap(TheQueue().posted);
    }
}

} // namespace Base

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
    std::condition_variable idle;
    std::vector<Completion> posted;
    int pendingWork = 0;
};

Queue& TheQueue()
{
    static auto* queue = new Queue;
    return *queue;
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
    const std::lock_guard lock(TheQueue().mutex);
    ++TheQueue().pendingWork;
}

PendingWork::~PendingWork()
{
    const std::lock_guard lock(TheQueue().mutex);
    if (--TheQueue().pendingWork == 0)
        TheQueue().idle.notify_all();
}

bool PendingWork::WaitForAll(double seconds)
{
    Queue& queue = TheQueue();
    std::unique_lock lock(queue.mutex);
    return queue.idle.wait_for(lock, std::chrono::duration<double>(seconds), [&] { return queue.pendingWork == 0; });
}

} // namespace Base

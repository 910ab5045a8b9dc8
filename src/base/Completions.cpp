/*
 * Hands actions from other threads to the main thread through one locked queue. Delivering and
 * dropping swap the whole list out under the mutex and work on it unlocked.
 */
#include "base/Completions.h"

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
    // Never deleted, so a late post during static destruction still finds a queue.
    static auto* queue = new Queue;
    return *queue;
}

} // namespace

bool IsMainThread()
{
    // On Linux the main thread's id equals the process id.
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
        // An action may therefore post again without deadlock.
        due.swap(TheQueue().posted);
    }
    for (const Completion& completion : due)
        if (!completion.owner.IsCut())
            Guarded("completion", completion.action);
}

void DropCompletions()
{
    std::vector<Completion> dropped;
    {
        const std::lock_guard lock(TheQueue().mutex);
        // What the actions hold is destroyed after the lock is released.
        dropped.swap(TheQueue().posted);
    }
}

} // namespace Base

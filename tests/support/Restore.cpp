/*
 * Puts back process-wide state that a test changes. Actions handed to AtTestEnd wait in one list
 * until RunTestEndActions empties it, while the scope objects save the old state in their
 * constructors and restore it in their destructors.
 */
#include "support/Restore.h"

#include "base/Clock.h"

#include <cstdlib>
#include <vector>

namespace Testing {
namespace {

std::vector<std::function<void()>>& TestEndActions()
{
    static std::vector<std::function<void()>> actions;
    return actions;
}

} // namespace

void AtTestEnd(std::function<void()> action)
{
    TestEndActions().push_back(std::move(action));
}

void RunTestEndActions()
{
    std::vector<std::function<void()>>& actions = TestEndActions();
    // Each action leaves the list before it runs, so it may itself call AtTestEnd; the loop then
    // runs the new one too.
    while (!actions.empty()) {
        const std::function<void()> action = std::move(actions.back());
        actions.pop_back();
        action();
    }
}

ScopedEnv::ScopedEnv(std::string name, const char* value) : m_name(std::move(name))
{
    // The old value is copied before setenv can make getenv's pointer stale. An empty m_before
    // means the variable was not set, which differs from set to "".
    if (const char* before = std::getenv(m_name.c_str()))
        m_before = before;
    if (value)
        setenv(m_name.c_str(), value, 1);
    else
        unsetenv(m_name.c_str());
}

ScopedEnv::~ScopedEnv()
{
    if (m_before)
        setenv(m_name.c_str(), m_before->c_str(), 1);
    else
        unsetenv(m_name.c_str());
}

VirtualClock::VirtualClock(Base::DateTime utcStart)
    : m_wasVirtual(Base::Clock::IsVirtual()), m_before(Base::Clock::UtcNow()), m_seconds(Base::Clock::Seconds())
{
    Base::Clock::UseVirtual(utcStart);
}

VirtualClock::~VirtualClock()
{
    if (!m_wasVirtual) {
        Base::Clock::UseReal();
        return;
    }
    // A virtual clock that ran before goes on where it stood.
    Base::Clock::UseVirtual(m_before - Base::TimeSpan::FromSeconds(m_seconds));
    // With 100 seconds on the earlier clock, it was started 100 seconds before m_before and is now
    // advanced by 100, which brings back both its date and its count.
    Base::Clock::Advance(m_seconds);
}

LogListener::LogListener(std::function<void(const Base::LogEntry&)> listener)
    : m_id(Base::Log::AddListener(std::move(listener)))
{
}

LogListener::~LogListener()
{
    Base::Log::RemoveListener(m_id);
}

} // namespace Testing

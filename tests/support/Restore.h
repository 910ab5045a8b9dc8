#pragma once

#include "base/DateTime.h"
#include "base/Log.h"

#include <functional>
#include <optional>
#include <string>
#include <utility>

namespace Testing {

// Runs an action when the current test has ended and its fixture has gone. The last action given runs first.
void AtTestEnd(std::function<void()> action);
// Runs them. The test program does this after every test.
void RunTestEndActions();

// Sets an environment variable, or unsets it for nullptr, until the end of the scope.
class ScopedEnv {
public:
    ScopedEnv(std::string name, const char* value);
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;
    ~ScopedEnv();

private:
    std::string m_name;
    std::optional<std::string> m_before;
};

// Time moves only by Base::Clock::Advance until the end of the scope, from that start.
class VirtualClock {
public:
    explicit VirtualClock(Base::DateTime utcStart);
    VirtualClock(const VirtualClock&) = delete;
    VirtualClock& operator=(const VirtualClock&) = delete;
    ~VirtualClock();

private:
    bool m_wasVirtual;
    Base::DateTime m_before;
    double m_seconds;
};

// Hears the log until the end of the scope.
class LogListener {
public:
    explicit LogListener(std::function<void(const Base::LogEntry&)> listener);
    LogListener(const LogListener&) = delete;
    LogListener& operator=(const LogListener&) = delete;
    ~LogListener();

private:
    int m_id;
};

// Gives a variable back the value that it had, at the end of the scope.
template <class T>
class Restored {
public:
    explicit Restored(T& variable) : m_variable(variable), m_before(variable) {}
    Restored(const Restored&) = delete;
    Restored& operator=(const Restored&) = delete;
    ~Restored() { m_variable = std::move(m_before); }

private:
    T& m_variable;
    T m_before;
};

} // namespace Testing

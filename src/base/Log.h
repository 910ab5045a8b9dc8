#pragma once

#include <fmt/core.h>

#include <functional>
#include <string>

namespace Base {

enum class LogLevel { Info, Warning, Error };

// One line of the log, as it is written and as its listeners hear it.
struct LogEntry {
    LogLevel level = LogLevel::Info;
    std::string message;
    std::string trace; // errors only
};

// The process's log, written to standard error. Any thread may write to it.
namespace Log {

void Write(const LogEntry& entry);
void Write(LogLevel level, fmt::string_view format, fmt::format_args args);

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args)
{
    Write(LogLevel::Info, format, fmt::make_format_args(args...));
}

template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args)
{
    Write(LogLevel::Warning, format, fmt::make_format_args(args...));
}

// Tests and scripted play fail on an error that they did not expect.
template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args)
{
    Write(LogLevel::Error, format, fmt::make_format_args(args...));
}

// Entries below `level` are not printed; listeners still hear them.
void SetPrintLevel(LogLevel level);

// Listeners run on the main thread: at once for its own entries, as a completion for other threads'. What a listener
// logs is printed but not heard. Returns the id that removes the listener.
int AddListener(std::function<void(const LogEntry&)> listener);
void RemoveListener(int id);

} // namespace Log
} // namespace Base

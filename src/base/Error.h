#pragma once

#include <fmt/core.h>

#include <array>
#include <source_location>
#include <stdexcept>
#include <string>

namespace Base {

// The return addresses of the calling thread. Cheap to take; turned into text only when asked.
class StackTrace {
public:
    StackTrace();
    std::string ToString() const;

private:
    std::array<void*, 24> m_frames{};
    int m_depth = 0;
};

// Misuse or broken content. It remembers where it was thrown, because it is logged far from there.
class Error : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;

    const StackTrace& Trace() const { return m_trace; }

private:
    StackTrace m_trace;
};

namespace Detail {
[[noreturn]] void FailFormatted(fmt::string_view format, fmt::format_args args);
[[noreturn]] void FailOnNone(const std::source_location& where);
void LogCurrentException(std::string_view what);
} // namespace Detail

// Throws an Error with the formatted message.
template <class... Args>
[[noreturn]] void Fail(fmt::format_string<Args...> format, Args&&... args)
{
    Detail::FailFormatted(format, fmt::make_format_args(args...));
}

// What a pointer, Ref, Weak or optional holds. Throws, naming the caller's line, when it holds nothing.
template <class Pointer>
decltype(auto) Require(Pointer&& pointer, const std::source_location& where = std::source_location::current())
{
    if (!pointer)
        Detail::FailOnNone(where);
    return *pointer;
}

// Runs `body`. An exception is logged as an error in `what`, and the result is false.
template <class Body>
bool Guarded(std::string_view what, Body&& body)
{
    try {
        body();
        return true;
    } catch (...) {
        Detail::LogCurrentException(what);
        return false;
    }
}

} // namespace Base

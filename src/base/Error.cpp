/*
 * Takes stack traces, throws formatted errors and logs caught exceptions. An Error takes its trace
 * when constructed; the text is made only when it is logged.
 */
#include "base/Error.h"

#include "base/Log.h"

#include <cstdlib>
#include <execinfo.h>
#include <memory>

namespace Base {

// m_frames must stay declared before m_depth, or its initialiser would wipe the frames just taken.
StackTrace::StackTrace() : m_depth(backtrace(m_frames.data(), static_cast<int>(m_frames.size()))) {}

std::string StackTrace::ToString() const
{
    // One block holds the array and its strings, so one free releases both.
    const std::unique_ptr<char*, decltype(&std::free)> symbols(backtrace_symbols(m_frames.data(), m_depth), &std::free);
    std::string text;
    for (int i = 1; symbols && i < m_depth; ++i)
        text += fmt::format("  at {}\n", symbols.get()[i]);
    return text;
}

void Detail::FailFormatted(fmt::string_view format, fmt::format_args args)
{
    throw Error(fmt::vformat(format, args));
}

void Detail::FailOnNone(const std::source_location& where)
{
    Fail("{}:{}: a required value is missing", where.file_name(), where.line());
}

void Detail::LogCurrentException(std::string_view what)
{
    try {
        // Rethrows the exception being handled, so call this only inside a catch block; elsewhere
        // it terminates the program.
        throw;
    } catch (const Error& error) {
        Log::Write({LogLevel::Error, fmt::format("{}: {}", what, error.what()), error.Trace().ToString()});
    } catch (const std::exception& error) {
        Log::Error("{}: {}", what, error.what());
    } catch (...) {
        Log::Error("{}: unknown exception", what);
    }
}

} // namespace Base

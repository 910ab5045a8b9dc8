/*
 * Prints each entry at once on the calling thread, then tells the listeners on the main thread,
 * directly or through a posted completion. One State holds the printer and the listeners. The
 * listener list has no lock, so adding and removing belong on the main thread as well.
 */
#include "base/Log.h"

#include "base/Completions.h"
#include "base/Error.h"
#include "base/ScopeExit.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_color_sinks.h>

#include <vector>

namespace Base::Log {
namespace {

struct Listener {
    int id;
    std::function<void(const LogEntry&)> hear;
};

struct State {
    State() { printer.set_pattern("%H:%M:%S.%e %^%l%$ %v"); }

    spdlog::logger printer{"log", std::make_shared<spdlog::sinks::stderr_color_sink_mt>()};
    std::vector<Listener> listeners;
    int lastId = 0;
    bool telling = false;
};

State& TheState()
{
    // Never deleted, so that destructors of other statics can still log at exit.
    static auto* state = new State;
    return *state;
}

spdlog::level::level_enum PrinterLevel(LogLevel level)
{
    switch (level) {
    case LogLevel::Info: return spdlog::level::info;
    case LogLevel::Warning: return spdlog::level::warn;
    case LogLevel::Error: break;
    }
    return spdlog::level::err;
}

void TellListeners(const LogEntry& entry)
{
    State& state = TheState();
    // A listener that logs comes back here through Write; stopping at this point prevents endless
    // recursion.
    if (state.telling)
        return;
    state.telling = true;
    const ScopeExit done([&] { state.telling = false; });
    // Walks a copy, since a listener may add or remove listeners. One removed during the round is
    // still told of this entry.
    for (const Listener& listener : std::vector(state.listeners))
        Guarded("log listener", [&] { listener.hear(entry); });
}

} // namespace

void Write(const LogEntry& entry)
{
    TheState().printer.log(PrinterLevel(entry.level), "{}{}{}", entry.message, entry.trace.empty() ? "" : "\n",
                           entry.trace);
    if (IsMainThread())
        TellListeners(entry);
    else
        PostCompletion([entry] { TellListeners(entry); });
}

void Write(LogLevel level, fmt::string_view format, fmt::format_args args)
{
    Write({level, fmt::vformat(format, args), level == LogLevel::Error ? StackTrace().ToString() : std::string()});
}

void SetPrintLevel(LogLevel level)
{
    TheState().printer.set_level(PrinterLevel(level));
}

int AddListener(std::function<void(const LogEntry&)> listener)
{
    State& state = TheState();
    state.listeners.push_back({++state.lastId, std::move(listener)});
    return state.lastId;
}

void RemoveListener(int id)
{
    std::erase_if(TheState().listeners, [id](const Listener& listener) { return listener.id == id; });
}

} // namespace Base::Log

/*
 * Collects faults as text, from conditions that fail, from exceptions and from errors logged while
 * a body runs.
 */
#include "check/Report.h"

#include "base/ScopeExit.h"

namespace Velmora::Check {

void Report::Add(std::string_view place, std::string_view message)
{
    std::string fault = fmt::format("{}: {}", place, message);
    if (std::find(m_faults.begin(), m_faults.end(), fault) == m_faults.end())
        m_faults.push_back(std::move(fault));
}

bool Report::Expect(bool holds, std::string_view place, std::string_view message)
{
    if (!holds)
        Add(place, message);
    return holds;
}

bool Report::Attempt(std::string_view place, const std::function<void()>& body)
{
    const int listener = Log::AddListener([&](const LogEntry& entry) {
        if (entry.level == LogLevel::Error)
            Add(place, entry.message);
    });
    // Runs on return and on a throw alike. The listener refers to place and to this report, so it
    // must not outlive the call.
    const ScopeExit stopListening([&] { Log::RemoveListener(listener); });
    try {
        body();
        return true;
    } catch (const std::exception& error) {
        Add(place, error.what());
        return false;
    }
}

} // namespace Velmora::Check

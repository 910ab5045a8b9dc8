#pragma once

#include "shell/Prelude.h"

namespace Velmora::Check {

// The faults found so far, each once, as lines that begin with the place to mend.
class Report {
public:
    void Add(std::string_view place, std::string_view message);
    // Returns `holds`, so that checks which rest on this one can be skipped.
    bool Expect(bool holds, std::string_view place, std::string_view message);
    // Runs `body`; what it throws or logs as an error becomes a fault of `place`. Returns whether it ran to its end.
    bool Attempt(std::string_view place, const std::function<void()>& body);

    const std::vector<std::string>& Faults() const { return m_faults; }

private:
    std::vector<std::string> m_faults;
};

} // namespace Velmora::Check

#pragma once

#include "online/net/Endpoint.h"

#include <atomic>
#include <chrono>
#include <future>
#include <memory>
#include <vector>

namespace Online {

// Delivers bug reports over TCP, each on a thread of its own. Destroying the sender gives up on what is still unsent
// and waits for its threads, which end within a second.
class ReportSender {
public:
    static constexpr uint16_t DefaultPort = 4601;
    using Deadline = std::chrono::steady_clock::time_point;

    ReportSender();
    ReportSender(const ReportSender&) = delete;
    ReportSender& operator=(const ReportSender&) = delete;
    ~ReportSender();

    // Tries the servers in order until one has taken the whole payload. A report that none takes is dropped.
    void Send(std::vector<Endpoint> servers, std::vector<uint8_t> payload);
    // From then on, a report that is being sent, or is sent later, is dropped when it is not through by `deadline`.
    // A wait that began before this call may still take its second.
    void GiveUpAt(Deadline deadline);
    // Returns once every report is delivered or dropped: after GiveUpAt, soon after its deadline.
    void Join() { m_sends.clear(); }

private:
    // Shared with the threads, which read it before each wait. In ticks of the steady clock.
    std::shared_ptr<std::atomic<Deadline::rep>> m_deadline;
    std::vector<std::future<void>> m_sends;
};

} // namespace Online

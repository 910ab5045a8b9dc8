#pragma once

#include "online/net/Endpoint.h"

#include <future>
#include <vector>

namespace Online {

// Delivers bug reports over TCP, each on a thread of its own. Destroying the sender waits for them.
class ReportSender {
public:
    static constexpr uint16_t DefaultPort = 4601;

    // Tries the servers in order until one has taken the whole payload. A report that none takes is dropped.
    void Send(std::vector<Endpoint> servers, std::vector<uint8_t> payload);
    // Returns once every report is delivered or dropped.
    void Join() { m_sends.clear(); }

private:
    std::vector<std::future<void>> m_sends;
};

} // namespace Online

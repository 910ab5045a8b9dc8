#pragma once

#include <memory>
#include <string>

namespace Drive {

// Answers SNTP requests on a loopback port with the time of Base::Clock, for as long as it lives.
class TimeServer {
public:
    TimeServer();
    ~TimeServer();

    // As "host:port".
    const std::string& Address() const { return m_address; }

private:
    struct Service;

    std::unique_ptr<Service> m_service;
    std::string m_address;
};

} // namespace Drive

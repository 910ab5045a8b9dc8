#pragma once

#include "base/DateTime.h"
#include "base/Error.h"
#include "base/Files.h"

#include <arpa/inet.h>
#include <sys/socket.h>
#include <unistd.h>

#include <future>

namespace Testing {

// A socket on a free loopback port that serves one client on a thread. Without a Serve call it never answers.
class LoopbackServer {
public:
    // SOCK_STREAM or SOCK_DGRAM.
    explicit LoopbackServer(int type) : m_socket(socket(AF_INET, type, 0))
    {
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t size = sizeof address;
        auto* generic = reinterpret_cast<sockaddr*>(&address);
        if (bind(m_socket, generic, size) != 0 || getsockname(m_socket, generic, &size) != 0 ||
            (type == SOCK_STREAM && listen(m_socket, 1) != 0))
            Base::Fail("no loopback port");
        m_port = ntohs(address.sin_port);
        const timeval patience{10, 0};
        setsockopt(m_socket, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
    }
    LoopbackServer(const LoopbackServer&) = delete;
    LoopbackServer& operator=(const LoopbackServer&) = delete;
    ~LoopbackServer()
    {
        shutdown(m_socket, SHUT_RDWR);
        m_received = {};
        close(m_socket);
    }

    uint16_t Port() const { return m_port; }
    std::string Address() const { return "127.0.0.1:" + std::to_string(m_port); }
    // Waits until the client has been served.
    Base::Bytes Received() { return m_received.get(); }

    // With fromAnotherPort the reply comes from a socket of its own, as a stranger's datagram would.
    void ServeDatagram(Base::Bytes reply, bool fromAnotherPort = false)
    {
        m_received = std::async(std::launch::async, [this, reply, fromAnotherPort] {
            Base::Bytes request(512);
            sockaddr_in peer{};
            socklen_t size = sizeof peer;
            auto* generic = reinterpret_cast<sockaddr*>(&peer);
            request.resize(std::max<ssize_t>(recvfrom(m_socket, request.data(), request.size(), 0, generic, &size), 0));
            const int sender = fromAnotherPort ? socket(AF_INET, SOCK_DGRAM, 0) : m_socket;
            sendto(sender, reply.data(), reply.size(), MSG_NOSIGNAL, generic, size);
            if (fromAnotherPort)
                close(sender);
            return request;
        });
    }

    // Sends the reply once the client has spoken, and takes all that it sends until it hangs up.
    void ServeStream(std::string reply = {})
    {
        m_received = std::async(std::launch::async, [this, reply] {
            const int client = accept(m_socket, nullptr, nullptr);
            Base::Bytes all;
            uint8_t chunk[4096];
            for (ssize_t count = 0; (count = read(client, chunk, sizeof chunk)) > 0;) {
                if (all.empty() && send(client, reply.data(), reply.size(), MSG_NOSIGNAL) > 0)
                    shutdown(client, SHUT_WR);
                all.insert(all.end(), chunk, chunk + count);
            }
            close(client);
            return all;
        });
    }

private:
    int m_socket;
    uint16_t m_port = 0;
    std::future<Base::Bytes> m_received;
};

// What a time server says at that moment. The fraction is in 2^-32 s.
inline Base::Bytes TimeServerReply(Base::DateTime time, uint32_t fraction = 0)
{
    const int64_t seconds = (time - Base::DateTime::FromDate(1900, 1, 1)).Ticks / Base::TimeSpan::TicksPerSecond;
    const uint64_t stamp = static_cast<uint64_t>(seconds) << 32 | fraction;
    Base::Bytes reply(48);
    reply[0] = 0x1C; // version 3, server mode
    reply[1] = 2;    // stratum
    for (size_t i = 0; i < 8; ++i)
        reply[40 + i] = static_cast<uint8_t>(stamp >> (56 - 8 * i));
    return reply;
}

} // namespace Testing

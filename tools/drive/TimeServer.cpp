/*
 * Answers SNTP packets on a loopback port from a thread of its own. Listen receives a request,
 * sends the packet that Answer builds and then calls itself again. This goes on until the
 * destructor stops the context and joins the thread.
 */
#include "drive/TimeServer.h"

#include "base/Clock.h"

#include <asio/io_context.hpp>
#include <asio/ip/udp.hpp>

#include <array>
#include <thread>

namespace Drive {
namespace {

using asio::ip::udp;
using Packet = std::array<uint8_t, 48>;

constexpr size_t OriginateOffset = 24;
constexpr size_t ReceiveOffset = 32;
constexpr size_t TransmitOffset = 40;
constexpr size_t TimestampSize = 8;

// Seconds since 1900 in 32.32 fixed point. The seconds wrap, as the protocol's do.
uint64_t Timestamp(Base::DateTime time)
{
    constexpr auto TicksPerSecond = static_cast<uint64_t>(Base::TimeSpan::TicksPerSecond);
    const auto ticks = static_cast<uint64_t>((time - Base::DateTime::FromDate(1900, 1, 1)).Ticks);
    // Whole seconds go into the upper half and the remainder, scaled to 2^32 per second, into the
    // lower: half a second gives 0x80000000 there.
    return ticks / TicksPerSecond << 32 | (ticks % TicksPerSecond << 32) / TicksPerSecond;
}

Packet Answer(const Packet& request)
{
    constexpr uint8_t VersionBits = 0x38;
    constexpr uint8_t ServerMode = 4;
    constexpr uint8_t Stratum = 1;
    Packet answer{static_cast<uint8_t>((request[0] & VersionBits) | ServerMode), Stratum};
    const uint64_t now = Timestamp(Base::Clock::UtcNow());
    for (size_t i = 0; i < TimestampSize; ++i) {
        // The client's own transmit time goes back to it as the originate time, which lets it
        // match the answer to its request.
        answer[OriginateOffset + i] = request[TransmitOffset + i];
        answer[ReceiveOffset + i] = answer[TransmitOffset + i] = static_cast<uint8_t>(now >> (56 - 8 * i));
    }
    return answer;
}

} // namespace

struct TimeServer::Service {
    asio::io_context context;
    // Port 0 lets the system pick a free one.
    udp::socket socket{context, udp::endpoint(asio::ip::address_v4::loopback(), 0)};
    udp::endpoint client;
    Packet request{};
    std::thread thread;

    void Listen()
    {
        socket.async_receive_from(asio::buffer(request), client, [this](asio::error_code error, size_t) {
            if (!error)
                socket.send_to(asio::buffer(Answer(request)), client, 0, error);
            // Called after a failure too; without a pending receive, run would return and the
            // thread would end.
            Listen();
        });
    }
};

TimeServer::TimeServer() : m_service(std::make_unique<Service>())
{
    m_address = "127.0.0.1:" + std::to_string(m_service->socket.local_endpoint().port());
    // Has to come before the thread starts, as run returns at once when nothing is pending.
    m_service->Listen();
    m_service->thread = std::thread([service = m_service.get()] { service->context.run(); });
}

TimeServer::~TimeServer()
{
    m_service->context.stop();
    m_service->thread.join();
}

} // namespace Drive

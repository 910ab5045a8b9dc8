/*
 * Asks SNTP servers for the time over UDP, one after another. QueryFirstNetworkTime walks the list
 * under one overall deadline and turns exceptions into entries of `failures`. For each server
 * QueryNetworkTime does the look-up, the request and the wait, then hands the bytes to
 * ParseTimeReply, which checks them and converts the timestamp.
 */
#include "online/net/NetworkTime.h"

#include "base/Error.h"
#include "online/net/LookUp.h"

#include <asio/io_context.hpp>
#include <asio/ip/udp.hpp>

namespace Online {

using namespace Base;
using asio::ip::udp;
using SteadyClock = std::chrono::steady_clock;

namespace {

constexpr size_t PacketSize = 48;
constexpr uint8_t ClientRequest = 0x1B; // no leap warning, version 3, client mode
constexpr uint8_t ModeMask = 0x07;
constexpr uint8_t ServerMode = 4;
constexpr size_t StratumAt = 1;
constexpr size_t TransmitSecondsAt = 40;
constexpr size_t TransmitFractionAt = 44;

uint64_t BigEndian32(std::span<const uint8_t> packet, size_t at)
{
    uint64_t value = 0;
    for (size_t i = at; i < at + 4; ++i)
        value = value << 8 | packet[i];
    return value;
}

} // namespace

DateTime ParseTimeReply(std::span<const uint8_t> reply)
{
    if (reply.size() < PacketSize)
        Fail("the reply has only {} bytes", reply.size());
    uint64_t seconds = BigEndian32(reply, TransmitSecondsAt);
    const uint64_t fraction = BigEndian32(reply, TransmitFractionAt);
    // The low three bits of the first byte are the mode, so an echo of the request, with mode 3,
    // is refused. Stratum 0 marks a server that declines to give the time.
    if ((reply[0] & ModeMask) != ServerMode || reply[StratumAt] == 0 || (seconds == 0 && fraction == 0))
        Fail("the reply holds no time");

    // The count wraps in February 2036. Its lower half would mean a date before 1968, so it belongs to the next era.
    if (seconds < uint64_t{1} << 31)
        seconds += uint64_t{1} << 32;
    // The fraction counts units of 2^-32 seconds: 0x80000000 * 1000 >> 32 is 500 ms. The product
    // stays below 2^42, so it cannot overflow.
    const uint64_t milliseconds = seconds * 1000 + (fraction * 1000 >> 32);
    return DateTime::FromDate(1900, 1, 1) + TimeSpan::FromMilliseconds(static_cast<int64_t>(milliseconds));
}

DateTime QueryNetworkTime(const Endpoint& server, std::chrono::milliseconds timeLimit,
                          std::optional<std::chrono::steady_clock::time_point> giveUpAt)
{
    asio::io_context io;
    udp::socket socket(io);
    // A connected socket hears only its peer.
    socket.connect(
        udp::endpoint(LookUp(server.host, giveUpAt.value_or(SteadyClock::now() + timeLimit)).front(), server.port));

    std::array<uint8_t, PacketSize> packet{ClientRequest};
    socket.send(asio::buffer(packet));
    // Counted from the request, so a slow look-up does not eat into `timeLimit`; `giveUpAt` can
    // only shorten the wait.
    const SteadyClock::time_point deadline =
        giveUpAt ? std::min(SteadyClock::now() + timeLimit, *giveUpAt) : SteadyClock::now() + timeLimit;

    // Stays as it is when the deadline passes before the handler runs, and so becomes the reported
    // error.
    asio::error_code outcome = asio::error::timed_out;
    size_t received = 0;
    socket.async_receive(asio::buffer(packet), [&](asio::error_code error, size_t count) {
        outcome = error;
        received = count;
    });
    io.run_until(deadline);

    if (outcome)
        Fail("{}", outcome.message());
    // Past the received bytes the buffer still holds the request, so only those bytes are parsed,
    // and a short reply fails the size check.
    return ParseTimeReply(std::span(packet).first(received));
}

TimeAnswer QueryFirstNetworkTime(const std::vector<std::string>& servers, std::chrono::milliseconds serverLimit,
                                 std::chrono::milliseconds overallLimit)
{
    const SteadyClock::time_point deadline = SteadyClock::now() + overallLimit;
    TimeAnswer answer;
    for (const std::string& server : servers) {
        if (SteadyClock::now() >= deadline) {
            answer.failures.emplace_back(server, "no time was left to ask it");
            continue;
        }
        try {
            // With limits of 3000 and 5000 ms, a first address that stays silent for 3000 leaves
            // 2000 to the second server, and a third is recorded unasked. Parse sits inside the
            // try, so a malformed entry counts as one more failure and the loop goes on.
            answer.time = QueryNetworkTime(Endpoint::Parse(server, TimeServerPort), serverLimit, deadline);
            break;
        } catch (const std::exception& error) {
            answer.failures.emplace_back(server, error.what());
        }
    }
    return answer;
}

} // namespace Online

/*
 * Sends each report on its own thread, trying the servers in order until one takes it. Deliver
 * runs the network work as asynchronous steps, each waited for until the nearer of a stall limit
 * and the time shared through m_deadline. An exception from Deliver ends one try, not the thread,
 * and the futures in m_sends let Join wait for the threads.
 */
#include "online/net/ReportSender.h"

#include "base/Error.h"
#include "base/Log.h"
#include "online/net/LookUp.h"

#include <asio/connect.hpp>
#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>

#include <limits>

namespace Online {

using namespace Base;
using asio::ip::tcp;
using SteadyClock = std::chrono::steady_clock;
using SharedDeadline = std::shared_ptr<const std::atomic<ReportSender::Deadline::rep>>;

namespace {

// How long connecting, or sending any further bytes, may take.
constexpr std::chrono::milliseconds StallLimit{1000};

ReportSender::Deadline Read(const SharedDeadline& deadline)
{
    return ReportSender::Deadline(ReportSender::Deadline::duration(deadline->load()));
}

void Deliver(const Endpoint& server, const std::vector<uint8_t>& payload, const SharedDeadline& giveUpAt)
{
    // Worked out afresh for each wait, so a GiveUpAt made meanwhile takes hold at the next one.
    const auto nextDeadline = [&] { return std::min(SteadyClock::now() + StallLimit, Read(giveUpAt)); };
    asio::io_context io;
    tcp::socket socket(io);
    asio::error_code outcome;
    const auto await = [&] {
        // The preset outcome survives if no handler runs in time. The restart is needed because a
        // context that has run out of work stays stopped, and the next run_until would return at
        // once.
        outcome = asio::error::timed_out;
        io.restart();
        io.run_until(nextDeadline());
        if (outcome)
            Fail("{}", outcome.message());
    };

    std::vector<tcp::endpoint> addresses;
    for (const asio::ip::address& address : LookUp(server.host, nextDeadline()))
        addresses.emplace_back(address, server.port);
    asio::async_connect(socket, addresses, [&](asio::error_code error, const tcp::endpoint&) { outcome = error; });
    await();

    for (size_t sent = 0; sent < payload.size();) {
        // Writes as much as the socket takes, and each success starts a new StallLimit: a long
        // payload may need many seconds as long as bytes keep moving.
        socket.async_write_some(asio::buffer(payload) + sent, [&](asio::error_code error, size_t count) {
            outcome = error;
            sent += count;
        });
        await();
    }
}

void DeliverToFirst(const std::vector<Endpoint>& servers, const std::vector<uint8_t>& payload,
                    const SharedDeadline& giveUpAt)
{
    for (const Endpoint& server : servers) {
        if (SteadyClock::now() >= Read(giveUpAt)) {
            Log::Warning("out of time for sending a report; it stays in the Error folder");
            return;
        }
        Log::Info("trying sending to {}", server.host);
        try {
            // Each server gets the payload from its first byte, whatever the one before had
            // already received.
            Deliver(server, payload, giveUpAt);
            return;
        } catch (const std::exception& error) {
            // Logged as an error, this would start a report of its own.
            Log::Warning("{}\nwhile sending a report to {} port {}", error.what(), server.host, server.port);
        }
    }
}

} // namespace

// The largest tick count stands for no give-up time, so StallLimit alone bounds the waits until
// GiveUpAt is called.
ReportSender::ReportSender()
    : m_deadline(std::make_shared<std::atomic<Deadline::rep>>(std::numeric_limits<Deadline::rep>::max()))
{
}

ReportSender::~ReportSender()
{
    // Must come before Join, which would otherwise wait while the remaining servers are tried.
    GiveUpAt(SteadyClock::now());
    Join();
}

void ReportSender::Send(std::vector<Endpoint> servers, std::vector<uint8_t> payload)
{
    // Destroying a future from std::async waits for its thread, so only finished sends are removed
    // here. Join relies on that same wait.
    std::erase_if(m_sends, [](const std::future<void>& send) {
        return send.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
    });
    if (!servers.empty())
        m_sends.push_back(
            std::async(std::launch::async, DeliverToFirst, std::move(servers), std::move(payload), m_deadline));
}

void ReportSender::GiveUpAt(Deadline deadline)
{
    m_deadline->store(deadline.time_since_epoch().count());
}

} // namespace Online

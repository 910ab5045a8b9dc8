#include "online/net/ReportSender.h"

#include "base/Error.h"
#include "base/Log.h"

#include <asio/connect.hpp>
#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>

namespace Online {

using namespace Base;
using asio::ip::tcp;

namespace {

// How long connecting, or sending any further bytes, may take.
constexpr std::chrono::milliseconds StallLimit{1000};

void Deliver(const Endpoint& server, const std::vector<uint8_t>& payload)
{
    asio::io_context io;
    tcp::socket socket(io);
    asio::error_code outcome;
    const auto await = [&] {
        outcome = asio::error::timed_out;
        io.restart();
        io.run_for(StallLimit);
        if (outcome)
            Fail("{}", outcome.message());
    };

    const auto addresses = tcp::resolver(io).resolve(server.host, std::to_string(server.port));
    asio::async_connect(socket, addresses, [&](asio::error_code error, const tcp::endpoint&) { outcome = error; });
    await();

    for (size_t sent = 0; sent < payload.size();) {
        socket.async_write_some(asio::buffer(payload) + sent, [&](asio::error_code error, size_t count) {
            outcome = error;
            sent += count;
        });
        await();
    }
}

void DeliverToFirst(const std::vector<Endpoint>& servers, const std::vector<uint8_t>& payload)
{
    for (const Endpoint& server : servers) {
        Log::Info("trying sending to {}", server.host);
        try {
            Deliver(server, payload);
            return;
        } catch (const std::exception& error) {
            // Logged as an error, this would start a report of its own.
            Log::Warning("{}\nwhile sending a report to {} port {}", error.what(), server.host, server.port);
        }
    }
}

} // namespace

void ReportSender::Send(std::vector<Endpoint> servers, std::vector<uint8_t> payload)
{
    std::erase_if(m_sends, [](const std::future<void>& send) {
        return send.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
    });
    if (!servers.empty())
        m_sends.push_back(std::async(std::launch::async, DeliverToFirst, std::move(servers), std::move(payload)));
}

} // namespace Online

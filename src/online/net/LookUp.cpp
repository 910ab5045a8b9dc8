/*
 * Turns a host into addresses within a deadline, by running the blocking resolver on a detached
 * thread and waiting on a future for its result.
 */
#include "online/net/LookUp.h"

#include "base/Error.h"

#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>

#include <future>
#include <thread>

namespace Online {

using namespace Base;

namespace {

std::vector<asio::ip::address> LookUpNow(const std::string& host)
{
    asio::io_context io;
    std::vector<asio::ip::address> addresses;
    for (const auto& found : asio::ip::tcp::resolver(io).resolve(host, ""))
        addresses.push_back(found.endpoint().address());
    if (addresses.empty())
        Fail("{} has no address", host);
    return addresses;
}

} // namespace

std::vector<asio::ip::address> LookUp(const std::string& host, std::chrono::steady_clock::time_point deadline)
{
    asio::error_code notAnAddress;
    if (const asio::ip::address address = asio::ip::make_address(host, notAnAddress); !notAnAddress)
        return {address};

    // The thread holds the task, so that nothing that it touches goes away while it runs.
    auto task =
        std::make_shared<std::packaged_task<std::vector<asio::ip::address>()>>([host] { return LookUpNow(host); });
    // Unlike a future from std::async, this one does not block when destroyed, so a timeout can
    // leave at once.
    std::future<std::vector<asio::ip::address>> found = task->get_future();
    std::thread([task] { (*task)(); }).detach();
    if (found.wait_until(deadline) != std::future_status::ready)
        Fail("looking up {} took too long", host);
    // Rethrows whatever LookUpNow threw on its thread.
    return found.get();
}

} // namespace Online

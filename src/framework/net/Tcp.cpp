#include "framework/net/Tcp.h"

#include "base/Error.h"

#include <asio/connect.hpp>
#include <asio/executor_work_guard.hpp>
#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>
#include <asio/post.hpp>
#include <mutex>
#include <thread>

namespace Dravik::Net {
using asio::error_code;
using asio::ip::tcp;

namespace {

tcp ProtocolOf(AddressFamily family)
{
    return family == AddressFamily::InterNetwork ? tcp::v4() : tcp::v6();
}

std::uint16_t CheckedPort(int port)
{
    if (port < 0 || port > UINT16_MAX)
        Base::Fail("invalid port: {}", port);
    return static_cast<std::uint16_t>(port);
}

class TcpSocket final : public ISocket {
public:
    TcpSocket(std::shared_ptr<asio::io_context> context, tcp::socket socket)
        : m_context(std::move(context)), m_socket(std::move(socket))
    {
        // These fail only on a socket that is already broken, which its first transfer will report.
        error_code ignored;
        m_socket.set_option(tcp::no_delay(true), ignored);
        m_remoteAddress = m_socket.remote_endpoint(ignored).address().to_string();
    }

    bool IsConnected() const override { return m_socket.is_open(); }
    std::string RemoteAddress() const override { return m_remoteAddress; }

    void BeginSend(ByteView bytes, Completion done) override
    {
        m_socket.async_write_some(asio::buffer(bytes.data(), bytes.size()), Report{std::move(done)});
    }

    void BeginReceive(std::span<std::uint8_t> into, Completion done) override
    {
        m_socket.async_read_some(asio::buffer(into.data(), into.size()), Report{std::move(done)});
    }

    void Close() override
    {
        error_code ignored;
        m_socket.close(ignored);
    }

private:
    struct Report {
        Completion done;

        void operator()(error_code error, std::size_t count) const
        {
            done(error ? 0 : count, error && error != asio::error::eof ? error.message() : "");
        }
    };

    std::shared_ptr<asio::io_context> m_context; // A closed socket may outlive its Tcp, but not its context.
    tcp::socket m_socket;
    std::string m_remoteAddress;
};

} // namespace

struct Tcp::Service {
    struct Listener {
        tcp::acceptor acceptor;
        Accepted accepted;
    };

    // Touched on the I/O thread only.
    struct Attempt {
        tcp::resolver resolver;
        tcp::socket socket;
        Connected connected;
        bool aborted = false;
    };

    std::unique_ptr<ISocket> Wrap(tcp::socket socket) const
    {
        return std::make_unique<TcpSocket>(context, std::move(socket));
    }

    void AcceptNext(const std::shared_ptr<Listener>& listener)
    {
        const std::lock_guard lock(listenersMutex);
        if (!listener->acceptor.is_open())
            return;
        listener->acceptor.async_accept([this, listener](error_code error, tcp::socket socket) {
            AcceptNext(listener);
            if (!error)
                listener->accepted(Wrap(std::move(socket)));
        });
    }

    void OnResolved(const std::shared_ptr<Attempt>& attempt, error_code error, const tcp::resolver::results_type& found)
    {
        if (error || attempt->aborted) {
            Finish(attempt, error ? error : asio::error::operation_aborted);
            return;
        }
        asio::async_connect(attempt->socket, found,
                            [this, attempt](error_code result, const tcp::endpoint&) { Finish(attempt, result); });
    }

    void Finish(const std::shared_ptr<Attempt>& attempt, error_code error)
    {
        std::erase(attempts, attempt);
        attempt->connected(error ? nullptr : Wrap(std::move(attempt->socket)), error ? error.message() : "");
    }

    void Run()
    {
        // A completion that throws must not end the others.
        while (!Base::Guarded("network thread", [this] { context->run(); })) {
        }
    }

    const std::shared_ptr<asio::io_context> context = std::make_shared<asio::io_context>();
    asio::executor_work_guard<asio::io_context::executor_type> keepRunning{context->get_executor()};
    std::mutex listenersMutex;
    std::vector<std::shared_ptr<Listener>> listeners;
    std::vector<std::shared_ptr<Attempt>> attempts;
    std::thread thread{[this] { Run(); }};
};

Tcp::Tcp() : m_service(std::make_unique<Service>()) {}

Tcp::~Tcp()
{
    Stop();
    m_service->keepRunning.reset();
    m_service->thread.join();
}

int Tcp::Listen(const std::string& localAddr, int port, Accepted accepted)
{
    const tcp::endpoint local(asio::ip::make_address(localAddr), CheckedPort(port));
    const auto listener = std::make_shared<Service::Listener>(
        Service::Listener{tcp::acceptor(*m_service->context, local), std::move(accepted)});
    const int boundPort = listener->acceptor.local_endpoint().port();
    m_service->listeners.push_back(listener);
    m_service->AcceptNext(listener);
    return boundPort;
}

std::unique_ptr<ISocket> Tcp::Connect(const std::string& host, int port, AddressFamily family)
{
    tcp::resolver resolver(*m_service->context);
    tcp::socket socket(*m_service->context);
    asio::connect(socket, resolver.resolve(ProtocolOf(family), host, std::to_string(CheckedPort(port)),
                                           tcp::resolver::numeric_service));
    return m_service->Wrap(std::move(socket));
}

void Tcp::BeginConnect(const std::string& host, int port, AddressFamily family, Connected connected)
{
    Service* service = m_service.get();
    const auto attempt = std::make_shared<Service::Attempt>(
        Service::Attempt{tcp::resolver(*service->context), tcp::socket(*service->context), std::move(connected)});
    asio::post(*service->context, [service, attempt, host, family, portText = std::to_string(CheckedPort(port))] {
        service->attempts.push_back(attempt);
        attempt->resolver.async_resolve(
            ProtocolOf(family), host, portText, tcp::resolver::numeric_service,
            [service, attempt](error_code error, const auto& found) { service->OnResolved(attempt, error, found); });
    });
}

std::string Tcp::Resolve(const std::string& host, AddressFamily family)
{
    tcp::resolver resolver(*m_service->context);
    const auto found = resolver.resolve(ProtocolOf(family), host, "0", tcp::resolver::numeric_service);
    if (found.empty())
        Base::Fail("{} has no address", host);
    return found.begin()->endpoint().address().to_string();
}

void Tcp::Stop()
{
    Service* service = m_service.get();
    asio::post(*service->context, [service] {
        for (const auto& attempt : service->attempts) {
            error_code ignored;
            attempt->aborted = true;
            attempt->resolver.cancel();
            attempt->socket.close(ignored);
        }
    });

    const std::lock_guard lock(service->listenersMutex);
    for (const auto& listener : std::exchange(service->listeners, {})) {
        error_code ignored;
        listener->acceptor.close(ignored);
    }
}

} // namespace Dravik::Net

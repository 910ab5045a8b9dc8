/*
 * Runs a server core and a client core against each other over loopback sockets and checks
 * requests, expiry, repeated messages, protocol errors and closing. Incoming data is handled while
 * a side ticks, so a test starts something and then lets PumpUntil tick both sides until the
 * result appears. Expiry follows a virtual clock that the tests advance, whereas the limit on
 * pumping is real time. Reasons for closing and errors thrown by a frame are collected per side
 * for comparison.
 */
#include "framework/net/NetCore.h"
#include "Support.h"
#include "base/Clock.h"
#include "framework/core/Core.h"
#include "framework/net/Port.h"
#include "framework/net/PortAgent.h"
#include "support/Restore.h"

#include <arpa/inet.h>
#include <chrono>
#include <netinet/in.h>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>

using namespace Dravik;
using namespace Dravik::Net;
using Texts = std::vector<std::string>;

namespace {

constexpr auto Loopback = "127.0.0.1";

// One program's core, with a record of what went wrong in it.
struct Side {
    Side()
    {
        core.Add("net", net);
        core.Add("port", port);
        core.Initialize();
        net->OnNetDisconnected.Add([this](const std::string& reason) { closes.push_back(reason); });
    }

    // Runs one frame and keeps the text of an Error that ends it, so that a test can go on and
    // compare it. Exceptions of other types pass through and fail the test.
    void Tick()
    {
        try {
            core.RunOneFrame(16);
        } catch (const Error& failure) {
            failures.push_back(failure.what());
        }
    }

    Core core;
    Ref<NetCore> net = Make<NetCore>();
    Ref<Port> port = Make<Port>();
    Texts closes;
    Texts failures;
};

class NetCoreTest : public testing::Test {
protected:
    NetCoreTest()
    {
        // The answer is written at once, but done is put aside, so the response leaves only when a
        // test calls it.
        server.port->OnRequest("slow",
                               [this](Connection&, IReadableBuffer&, IWriteableBuffer& response, Port::Done done) {
                                   response.Write("late");
                                   unanswered.push_back(std::move(done));
                               });
        agent->Setup(conn, "port");
    }

    // Ticks both sides in turn until done holds, which is tested before the first tick. The
    // deadline uses steady_clock because advancing the virtual clock must not affect it, and it
    // turns a hang into a failure after 20 seconds.
    testing::AssertionResult PumpUntil(const std::function<bool()>& done)
    {
        using namespace std::chrono;
        for (const auto deadline = steady_clock::now() + 20s; !done(); std::this_thread::sleep_for(1ms)) {
            if (steady_clock::now() > deadline)
                return testing::AssertionFailure() << "timed out";
            server.Tick();
            client.Tick();
        }
        return testing::AssertionSuccess();
    }

    void TickClient(int frames)
    {
        while (frames-- > 0)
            client.Tick();
    }

    // Puts bytes on the stream without framing them, so a test can send frames that the ordinary
    // calls would not build.
    static void SendRaw(Connection& on, const std::string& hex)
    {
        const Bytes bytes = Testing::Hex(hex);
        on.nc->SendData(bytes, 0, static_cast<int>(bytes.size()));
    }

    // The clock comes first so that both sides are made after it and destroyed before it. The
    // later members depend on the order too: port needs the server, and conn needs the client and
    // port.
    const Testing::VirtualClock clock{DateTime::FromDate(2030, 1, 1)};
    Side server;
    Side client;
    // Port 0 lets the system choose a free port, and the number it chose is returned.
    int port = server.net->StartListening(Loopback, 0);
    Ref<Connection> conn = &client.net->Connect2Peer(Loopback, port);
    Ref<PortAgent> agent = Make<PortAgent>();
    std::vector<Port::Done> unanswered;
    Texts answers;
    ResponseCallback collect = [this](IReadableBuffer& payload) { answers.push_back(payload.ReadString().value()); };
};

TEST_F(NetCoreTest, ExchangesAScrambledRequestAndResponse)
{
    const Bytes up{1, 2, 3};
    const Bytes down{9, 8};
    server.port->OnMessage("keys", [&](Connection& from, IReadableBuffer&) {
        from.SetDecryptCode(up);
        from.SetEncryptCode(down);
    });
    server.port->OnRequest("shout", [](Connection&, IReadableBuffer& data, IWriteableBuffer& response) {
        response.Write(data.ReadString().value() + "!");
    });
    // The fixture registered slow as a request, and a message may not take the same name.
    EXPECT_FAILS(server.port->OnMessage("slow", nullptr), "message: slow has already register");

    // This message has to leave before the client sets its keys, since the server can read it only
    // unscrambled. Handling it gives the server the matching keys, crosswise, in time for the
    // requests that follow.
    agent->Send("keys", nullptr);
    conn->SetEncryptCode(up);
    conn->SetDecryptCode(down);
    const std::string big(100'000, 'x');
    agent->Request(
        "shout", [&](IWriteableBuffer& w) { w.Write(big); }, collect);
    agent->Request(
        "shout", [](IWriteableBuffer& w) { w.Write("hi"); }, collect);
    ASSERT_TRUE(PumpUntil([&] { return answers.size() == 2; }));
    // EXPECT_TRUE keeps a mismatch from printing the 100'000 characters.
    EXPECT_TRUE(answers == (Texts{big + "!", "hi!"}));
    EXPECT_EQ(conn->GetIP(), Loopback);
}

TEST_F(NetCoreTest, AnUnansweredRequestExpiresOnceAndMayStillBeAnswered)
{
    std::vector<bool> expiries;
    agent->Request("slow", nullptr, collect, [&](bool connected) { expiries.push_back(connected); });
    // This general handler must stay silent, because the request brings its own expiry callback.
    client.net->OnRequestExpired = [](bool) { ADD_FAILURE() << "the request has a callback of its own"; };
    ASSERT_TRUE(PumpUntil([&] { return !unanswered.empty(); }));
    // No virtual time passed while pumping, so the request is exactly 5 old here and has not
    // expired. One more makes it 6 and it expires, reported once in six frames, with true for a
    // live connection.
    Clock::Advance(5);
    TickClient(4);
    EXPECT_TRUE(expiries.empty());
    Clock::Advance(1);
    TickClient(6);
    EXPECT_EQ(expiries, std::vector{true});

    // Expiry does not withdraw the request: its callback still receives the late answer.
    unanswered[0]();
    EXPECT_FAILS(unanswered[0](), "call end more than once");
    ASSERT_TRUE(PumpUntil([&] { return answers == Texts{"late"}; }));
}

TEST_F(NetCoreTest, TheSweepSkipsARequestThatWasAnsweredMeanwhile)
{
    PendingRequests pending;
    int expired = 0;
    const auto step = [&] { pending.CheckNextCallbackTimeout(5, [&](bool) { ++expired; }); };
    // Neither request has callbacks, so an expiry goes to the function passed to the sweep.
    pending.Add(-1, nullptr, nullptr);
    pending.Add(-2, nullptr, nullptr);
    pending.SentOn(-1, *conn->nc);
    Clock::Advance(10);
    step();
    // The answer arrives between two steps of the sweep. The second step must pass over -1 without
    // reporting it, and the third reports -2, which is 10 old against a limit of 5.
    EXPECT_TRUE(pending.Take(-1, *conn->nc));
    step();
    EXPECT_EQ(expired, 0);
    step();
    EXPECT_EQ(expired, 1);
}

TEST_F(NetCoreTest, OnlyTheAskedConnectionMayAnswer)
{
    agent->RequestNoRepeat("slow", nullptr, collect);
    // The first request is still open, so this one is not sent. The count of 1 below shows it, and
    // after the answer the same request goes out again.
    agent->RequestNoRepeat("slow", nullptr, collect);
    // The server connects back to the client and answers request -1 on that second connection. The
    // client must refuse it and keep the request open for the connection it was sent on.
    Connection& intruder = server.net->Connect2Peer(Loopback, client.net->StartListening(Loopback, 0));
    intruder.End(intruder.h->BeginResponse(-1));
    ASSERT_TRUE(PumpUntil([&] { return !client.failures.empty() && !unanswered.empty(); }));
    EXPECT_EQ(client.failures, Texts{"no request callback for -1"});

    unanswered[0]();
    ASSERT_TRUE(PumpUntil([&] { return !answers.empty(); }));
    EXPECT_EQ(unanswered.size(), 1U);
    agent->RequestNoRepeat("slow", nullptr, collect);
    EXPECT_TRUE(PumpUntil([&] { return unanswered.size() == 2; }));
}

TEST_F(NetCoreTest, ARepeatFrameDeliversTheLastMessageAgain)
{
    int fullFrames = 0;
    server.net->OnMessageRecieved = [&] { ++fullFrames; };
    server.port->OnMessage("say", [&](Connection&, IReadableBuffer& data) { collect(data); });
    agent->Send("say", [](IWriteableBuffer& w) { w.Write("again"); });
    // The single byte 01 stands for the previous message, which the receiver delivers again from
    // what it kept. It does not count as a received full frame.
    SendRaw(*conn, "01");
    ASSERT_TRUE(PumpUntil([&] { return answers == Texts{"again", "again"}; }));
    EXPECT_EQ(fullFrames, 1);
}

TEST_F(NetCoreTest, APeerThatBreaksTheProtocolIsDisconnected)
{
    // throws tells whether the reason also comes out of the server's frame as an error. The third
    // case names net, which is a component of the core and is still refused, so being registered
    // there is not enough to be reached by a peer.
    const struct {
        const char* bytes;
        const char* reason;
        bool throws;
    } cases[] = {
        {"01", "componentName repeated is null", false},
        {"00 FF FF FF FF", "invalid message length: -1", true},
        {"00 00 00 00 08 00 00 00 00 03 6E 65 74", "no such a component named: net", true},
        {"00 00 00 00 0E 00 00 00 00 04 70 6F 72 74 00 00 00 01 78", "unhandled message 'x' in port", true},
    };
    for (const auto& [bytes, reason, throws] : cases) {
        SendRaw(client.net->Connect2Peer(Loopback, port), bytes);
        ASSERT_TRUE(PumpUntil([&] { return !server.closes.empty() && !client.closes.empty(); }));
        EXPECT_EQ(std::exchange(server.closes, {}), Texts{reason});
        EXPECT_EQ(std::exchange(server.failures, {}), throws ? Texts{reason} : Texts{});
        EXPECT_EQ(std::exchange(client.closes, {}), Texts{"remote terminal closed"});
    }
    // The offenders each used a connection of their own, and the fixture's connection outlives
    // them all.
    EXPECT_TRUE(conn->IsConnected());
}

TEST_F(NetCoreTest, EvenTheBriefestConnectionsAreReported)
{
    constexpr std::size_t Count = 50;
    for (std::size_t i = 0; i < Count; ++i)
        client.net->Connect2Peer(Loopback, port).Close();
    EXPECT_TRUE(PumpUntil([&] { return server.closes.size() == Count; }));
}

// Here the connection is made on the frame thread, while the network thread may already see it close.
TEST_F(NetCoreTest, AConnectionThatIsDroppedAtOnceIsReported)
{
    constexpr int Count = 50;
    const int listener = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    // The port is left at 0, so bind picks a free one and getsockname reads it back for the
    // clients.
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t size = sizeof address;
    ASSERT_EQ(::bind(listener, reinterpret_cast<sockaddr*>(&address), size), 0);
    ASSERT_EQ(::listen(listener, Count), 0);
    ASSERT_EQ(::getsockname(listener, reinterpret_cast<sockaddr*>(&address), &size), 0);
    std::jthread hangUp([listener] {
        for (int i = 0; i < Count; ++i)
            ::close(::accept(listener, nullptr, nullptr));
    });
    for (int i = 0; i < Count; ++i)
        client.net->Connect2Peer(Loopback, ntohs(address.sin_port));
    // The listener may be closed only after the thread has accepted its last connection.
    hangUp.join();
    ::close(listener);
    EXPECT_TRUE(PumpUntil([&] { return client.closes.size() == Count; }));
}

TEST_F(NetCoreTest, ConnectsInTheBackgroundAndClosesEverything)
{
    Texts outcomes;
    // A result is either a connection without a reason or a null with one. Any other pairing is
    // recorded as confused and fails the comparison.
    const auto note = [&](Connection* made, const std::string& reason) {
        outcomes.push_back(made && reason.empty() ? "connected" : !made && !reason.empty() ? "failed" : "confused");
    };
    client.net->Connect2Peer(Loopback, port, note, AddressFamily::InterNetwork);
    client.net->Connect2Peer(Loopback, port, AddressFamily::InterNetwork, note);
    ASSERT_TRUE(PumpUntil([&] { return outcomes == Texts{"connected", "connected"}; }));

    std::vector<bool> expiries;
    agent->Request("slow", nullptr, collect, [&](bool connected) { expiries.push_back(connected); });
    // Closing expires the open request with false, for no longer connected, and ends all three
    // connections: the fixture's and the two made in the background.
    client.core.Close();
    client.Tick();
    EXPECT_EQ(expiries, std::vector{false});
    EXPECT_EQ(client.closes, Texts(3, "stop peer"));

    server.core.Close();
    // With nobody listening, the direct call throws, while the call with a callback reports the
    // failure through it during a later tick.
    EXPECT_ANY_THROW(client.net->Connect2Peer(Loopback, port));
    client.net->Connect2Peer(Loopback, port, AddressFamily::InterNetwork, note);
    ASSERT_TRUE(PumpUntil([&] { return outcomes.size() == 3; }));
    EXPECT_EQ(outcomes.back(), "failed");
}

} // namespace

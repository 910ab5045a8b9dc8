/*
 * Checks the exact bytes of message, request and response frames, and how a connection reads them
 * back, without a real network. Wire starts a send and completes its transfers piece by piece,
 * Arrive fills the receive that the connection has pending, and Read takes one frame from the data
 * received so far. Each test gets a fresh connection, whose reasons for closing gather in
 * closedFor.
 */
#include "Support.h"
#include "framework/net/Frame.h"
#include "framework/net/NetHelper4NetCore.h"
#include "framework/net/NetUtils.h"

using namespace Dravik;
using namespace Dravik::Net;
using Testing::Hex;

namespace {

// A socket whose transfers complete when the test says so, a few bytes at a time.
struct ScriptedSocket final : ISocket {
    bool IsConnected() const override { return open; }
    std::string RemoteAddress() const override { return "127.0.0.1"; }
    void Close() override { open = false; }
    void BeginSend(ByteView bytes, Completion done) override
    {
        // The view is kept, not the bytes, so the sender's buffer must stay as it is until the
        // completion runs.
        sending = bytes;
        sent = std::move(done);
    }
    void BeginReceive(std::span<std::uint8_t> into, Completion done) override
    {
        inbox = into;
        received = std::move(done);
    }

    bool open = true;
    ByteView sending;
    std::span<std::uint8_t> inbox;
    Completion sent;
    Completion received;
};

class FramesTest : public testing::Test {
protected:
    FramesTest()
    {
        nc->SubscribeOnDisconnected([this](NetConnection&, const std::string& reason) { closedFor += reason; });
        nc->Start();
    }
    // This body runs while nc still owns the socket. A stored completion that holds the connection
    // would form a cycle with it, so both are dropped here.
    ~FramesTest() override { socket.sent = socket.received = nullptr; }

    // Returns what the connection sends, acknowledging at most 4 bytes at a time so that it has to
    // carry on after partial transfers. The loop ends when a completion begins no further send.
    Bytes Wire()
    {
        Bytes wire;
        for (nc->DoSend(); socket.sent;) {
            const ByteView piece = socket.sending.first(std::min<std::size_t>(socket.sending.size(), 4));
            wire.insert(wire.end(), piece.begin(), piece.end());
            // The completion may begin the next send and fill sent again, so sent is emptied
            // before the call and not after it.
            std::exchange(socket.sent, nullptr)(piece.size(), "");
        }
        return wire;
    }

    void Arrive(ByteView bytes)
    {
        while (!bytes.empty() && socket.received) {
            const std::size_t count = std::min(bytes.size(), socket.inbox.size());
            std::copy_n(bytes.begin(), count, socket.inbox.begin());
            bytes = bytes.subspan(count);
            std::exchange(socket.received, nullptr)(count, "");
        }
    }

    Frame Read() { return ReadFrame(*nc, nc->ReceivedData()); }

    NetConnectionPtr nc = std::make_shared<NetConnection>(std::make_unique<ScriptedSocket>());
    ScriptedSocket& socket = static_cast<ScriptedSocket&>(nc->Socket());
    Ref<Connection> conn = Make<Connection>(Make<NetHelper4NetCore>(), nc);
    std::string closedFor;
    // Byte 00 opens a full frame, and 6 is the body length, high byte first. The body is 00 for a
    // message, then the name as a length of 1 and the byte 43.
    const Bytes messageToC = Hex("00 00 00 00 06 00 00 00 00 01 43");
};

TEST_F(FramesTest, TheThreeKindsOnTheWire)
{
    const FrameBuffer first = conn->BeginSend("C");
    conn->End(first);
    EXPECT_EQ(Wire(), messageToC);
    conn->End(conn->BeginRequest("C", nullptr, nullptr));
    EXPECT_EQ(Wire(), Hex("00 00 00 00 0E 01 00 00 00 00 00 00 00 01 00 00 00 01 43"));
    // A response has the same kind byte, 01, as a request and differs by its number, which is the
    // request's number negated.
    const FrameBuffer response = conn->h->BeginResponse(-1);
    EXPECT_FAILS(conn->End(first), "call end more than once");
    conn->End(response);
    EXPECT_EQ(Wire(), Hex("00 00 00 00 09 01 FF FF FF FF FF FF FF FF"));
}

TEST_F(FramesTest, KeysRunOnAcrossBodiesAndWaitForWholeFrames)
{
    conn->SetEncryptCode(Hex("10 20 30"));
    conn->SetDecryptCode(Hex("10 20 30"));
    conn->End(conn->BeginSend(""));
    conn->End(conn->BeginSend("C"));
    const Bytes wire = Wire();
    // The key is XORed over the bodies but not over the five header bytes. The first body uses 10
    // 20 30 10 20, so the second starts at 30: its last two bytes, 01 and 43, meet 10 and 20 and
    // become 11 and 63.
    EXPECT_EQ(wire, Hex("00 00 00 00 05 10 20 30 10 20  00 00 00 00 06 30 10 20 30 11 63"));

    Arrive(ByteView(wire).first(wire.size() - 1));
    EXPECT_EQ(Read().outcome, Frame::Outcome::Message);
    EXPECT_EQ(Read().outcome, Frame::Outcome::Wait);
    Arrive(ByteView(wire).last(1));
    EXPECT_EQ(Read().componentName, "C");
}

TEST_F(FramesTest, ABadBodyNeverEatsTheNextFrame)
{
    for (const char* tooShort : {"00 00 00 00 00", "00 00 00 00 03 01 FF FF", "00 00 00 00 02 00 00",
                                 "00 00 00 00 06 00 00 00 00 02 43", "00 00 00 00 05 00 FF FF FF FE"}) {
        Arrive(Hex(tooShort));
        Arrive(messageToC);
        EXPECT_EQ(Read().outcome, Frame::Outcome::InvalidLength) << tooShort;
        EXPECT_EQ(Read().componentName, "C") << tooShort;
    }
    // The length FF FF FF FF means a null name. The two bytes 01 behind it must be thrown away
    // with the body, or they would be taken for the start of the next frame.
    Arrive(Hex("00 00 00 00 07 00 FF FF FF FF 01 01"));
    Arrive(messageToC);
    EXPECT_FAILS(Read(), "componentName try to get is null");
    EXPECT_EQ(Read().componentName, "C");
}

TEST_F(FramesTest, LengthsAndBacklogsAreLimited)
{
    using enum Frame::Outcome;
    for (const auto& [head, outcome] :
         {std::pair{"00 00 08 00 00", Wait}, {"00 00 08 00 01", InvalidLength}, {"00 FF FF FF FF", InvalidLength}}) {
        RingBuffer received(true, true, Hex(head));
        EXPECT_EQ(ReadFrame(*nc, received).outcome, outcome) << head;
    }

    const Bytes flood(NetConnection::MaxRecieveBufferSize + 1);
    Arrive(flood);
    EXPECT_EQ(std::exchange(closedFor, ""), "message recieve buffer overflow");
    nc->SendData(flood, 0, static_cast<int>(flood.size()));
    EXPECT_TRUE(Wire().empty());
    EXPECT_EQ(closedFor, "message send buffer overflow");
}

TEST_F(FramesTest, OperationsSkipExcludedAndClosedConnections)
{
    int written = 0;
    const auto excluded = Make<Connection>(conn->h, nc);
    const auto arguments = [&](IWriteableBuffer& w) { w.Write(++written); };
    // excluded and conn share one socket, so a single frame on the wire shows that the exclusion
    // goes by Connection object and that the null entry is passed over.
    NetUtils::Broadcast("o", "C", arguments, {excluded, nullptr, conn}, excluded);
    EXPECT_EQ(Wire(), Hex("00 00 00 00 0F 00 00 00 00 01 43 00 00 00 01 6F 00 00 00 01"));

    conn->Close();
    // The receive that was still pending now fails too, but the first reason for closing stands
    // and no second one is appended.
    std::exchange(socket.received, nullptr)(0, "aborted");
    EXPECT_EQ(closedFor, "close manually");
    std::vector<bool> expiries;
    NetUtils::Request(
        "o", "C", arguments, nullptr, [&](bool connected) { expiries.push_back(connected); }, conn);
    EXPECT_EQ(expiries, std::vector{false});
    EXPECT_EQ(written, 1);
}

} // namespace

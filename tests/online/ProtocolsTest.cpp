/*
 * Runs the network helpers against small servers on the loopback interface, which send back exact
 * bytes chosen by the test. The two functions below start such a server, let the client talk to it
 * and return what the client made of the answer, while a client's exception passes through to the
 * caller. A server given nothing to serve stands for one that is up but silent, and tests with one
 * also check that the time limit ends the wait.
 */
#include "online/net/Download.h"
#include "online/net/LookUp.h"
#include "online/net/NetworkTime.h"
#include "online/net/ReportSender.h"
#include "support/LoopbackServer.h"
#include "support/TempFolder.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <functional>
#include <numeric>

namespace Online {
namespace {

using namespace Base;
using namespace std::chrono_literals;
using Testing::LoopbackServer;
using Testing::TimeServerReply;

// The request is compared only after the query returns, so a refused reply leaves by exception
// before that check.
DateTime AskServerThatSays(const Bytes& reply, bool fromAnotherPort = false)
{
    LoopbackServer server(SOCK_DGRAM);
    server.ServeDatagram(reply, fromAnotherPort);
    const DateTime time = QueryNetworkTime({"127.0.0.1", server.Port()}, 1s);
    Bytes request(48);
    // 0x1B is 00 011 011 in binary: no leap warning, NTP version 3, mode 3 for a client. The other
    // 47 bytes stay zero.
    request[0] = 0x1B;
    EXPECT_EQ(server.Received(), request);
    return time;
}

Bytes DownloadFromServerThatSays(const std::string& response)
{
    LoopbackServer server(SOCK_STREAM);
    server.ServeStream(response);
    return Download("http://" + server.Address() + "/save", 5s);
}

TEST(Endpoint, ReadsHostAndOptionalPort)
{
    EXPECT_EQ(Endpoint::Parse("time.example", 123), (Endpoint{"time.example", 123}));
    EXPECT_EQ(Endpoint::Parse("10.0.0.1:80", 123), (Endpoint{"10.0.0.1", 80}));
    EXPECT_EQ(Endpoint::Parse("::1", 123), (Endpoint{"::1", 123}));
    EXPECT_EQ(Endpoint::Parse("[::1]:80", 123), (Endpoint{"::1", 80}));
    for (const char* text : {"", ":80", "host:", "host:0", "host:65536", "host:8o"})
        EXPECT_THROW(Endpoint::Parse(text, 123), Error) << text;
}

TEST(NetworkTime, ReadsTheTransmitTimeOnBothSidesOfTheWrap)
{
    const DateTime newYear = DateTime::FromDate(2024, 1, 1);
    // The fraction counts in units of 1/2^32 second, so 1U << 31 is exactly half a second.
    EXPECT_EQ(AskServerThatSays(TimeServerReply(newYear, 1U << 31)), newYear + TimeSpan::FromMilliseconds(500));
    // NTP seconds are 32 bits counted from 1900 and wrap on 7 February 2036 at 06:28:16 UTC.
    // Midnight of the 8th is therefore sent as 63104, which must not be read as a time in 1900.
    const DateTime afterWrap = DateTime::FromDate(2036, 2, 8);
    EXPECT_EQ(AskServerThatSays(TimeServerReply(afterWrap)), afterWrap);
}

TEST(NetworkTime, RefusesWhatIsNoAnswer)
{
    // Each refusal below starts from this acceptable reply and changes one thing, so that nothing
    // else can explain the exception.
    const Bytes good = TimeServerReply(DateTime::FromDate(2024, 1, 1));
    const auto changed = [&](size_t at, uint8_t value) {
        Bytes reply = good;
        reply[at] = value;
        return reply;
    };
    EXPECT_ANY_THROW(AskServerThatSays({good.begin(), good.end() - 1}));
    // This is the first byte of the client's own request, so a request merely echoed back is no
    // answer.
    EXPECT_ANY_THROW(AskServerThatSays(changed(0, 0x1B))) << "client mode";
    EXPECT_ANY_THROW(AskServerThatSays(changed(1, 0))) << "stratum 0";
    // The first moment of 1900 is second zero, which NTP uses for a time that is not known.
    EXPECT_ANY_THROW(AskServerThatSays(TimeServerReply(DateTime::FromDate(1900, 1, 1))));
    EXPECT_ANY_THROW(AskServerThatSays(good, true)) << "another sender";

    const LoopbackServer silent(SOCK_DGRAM);
    EXPECT_ANY_THROW(QueryNetworkTime({"127.0.0.1", silent.Port()}, 30ms));
}

TEST(NetworkTime, AsksInTurnWithinOneLimitForAll)
{
    const DateTime noon = DateTime::FromDate(2024, 1, 1, 12);
    const LoopbackServer silent(SOCK_DGRAM);
    const std::string mute = silent.Address();
    struct Case {
        int silentFirst; // servers that never answer, before one that does
        std::chrono::milliseconds overall;
        // Empty when the last server is expected to answer. Otherwise it has one entry per server,
        // where "" stands for any reason other than noTime.
        std::vector<std::string> unanswered;
    };
    const std::string noTime = "no time was left to ask it";
    for (const auto& [silentFirst, overall, unanswered] : {
             Case{0, 300ms, {}}, Case{2, 600ms, {}}, // 200 ms each, which leaves 200 ms for the third
             Case{3, 500ms, {"", "", "", noTime}},   // the last two get 100 ms and nothing
         }) {
        LoopbackServer good(SOCK_DGRAM);
        good.ServeDatagram(TimeServerReply(noon));
        std::vector<std::string> servers(silentFirst, mute);
        servers.push_back(good.Address());

        const auto start = std::chrono::steady_clock::now();
        const TimeAnswer answer = QueryFirstNetworkTime(servers, 200ms, overall);
        const auto took = std::chrono::steady_clock::now() - start;
        // The extra 100 ms allows for scheduling delays on a busy machine.
        EXPECT_LT(took, overall + 100ms) << silentFirst;
        std::vector<std::string> reasons;
        for (const auto& [server, reason] : answer.failures)
            reasons.push_back(reason == noTime ? noTime : "");
        EXPECT_EQ(answer.time, unanswered.empty() ? std::optional(noon) : std::nullopt) << silentFirst;
        // Silent servers must be listed even when a later one answers: with silentFirst 2 the
        // expected list is two empty strings.
        EXPECT_EQ(reasons, unanswered.empty() ? std::vector<std::string>(silentFirst) : unanswered) << silentFirst;
    }
}

TEST(LookUp, TakesAnAddressAsItIsAndLooksUpANameOnAThreadOfItsOwn)
{
    const auto soon = std::chrono::steady_clock::now() + 5s;
    EXPECT_THAT(LookUp("127.0.0.1", soon), testing::ElementsAre(asio::ip::make_address("127.0.0.1")));
    EXPECT_THAT(LookUp("::1", soon), testing::ElementsAre(asio::ip::make_address("::1")));
    // From the system's own table of hosts, which no network takes part in.
    const std::vector<asio::ip::address> local = LookUp("localhost", soon);
    // all_of is true for an empty list, so the next check would prove nothing without this one.
    ASSERT_FALSE(local.empty());
    EXPECT_TRUE(std::ranges::all_of(local, [](const asio::ip::address& address) { return address.is_loopback(); }));
}

TEST(Download, FetchesFilesAndLoopbackHttp)
{
    const Testing::TempFolder folder;
    // Unescaped in a URL, # would begin a fragment and ? a query, and %20 would decode to a space.
    // The name survives only if it is escaped once and decoded once.
    WriteFileAtomic(folder / "a b#%20?存档", "abc");
    EXPECT_EQ(Download(FileUrl(folder / "a b#%20?存档"), 5s), (Bytes{'a', 'b', 'c'}));
    EXPECT_THROW(Download(FileUrl(folder / "missing"), 5s), Error);
    EXPECT_EQ(DownloadFromServerThatSays("HTTP/1.1 200 OK\r\nContent-Length: 2\r\n\r\nhi"), (Bytes{'h', 'i'}));
}

TEST(Download, NeverPassesOffAFailureAsTheFile)
{
    // In turn: a body of 3 bytes where 9 were promised, an error status that has a body, a success
    // without content, and a redirect from HTTP to a local file.
    for (const char* response :
         {"HTTP/1.1 200 OK\r\nContent-Length: 9\r\n\r\ncut", "HTTP/1.1 404 Not Found\r\nContent-Length: 2\r\n\r\nno",
          "HTTP/1.1 204 No Content\r\n\r\n",
          "HTTP/1.1 302 Found\r\nLocation: file:///dev/null\r\nContent-Length: 0\r\n\r\n"})
        EXPECT_THROW(DownloadFromServerThatSays(response), Error) << response;

    const LoopbackServer silent(SOCK_STREAM);
    EXPECT_THROW(Download("http://" + silent.Address(), 50ms), Error);

    // In the second URL the loopback address is only the user part, and the host is saves.invalid.
    // The message is checked too, because a failed lookup or a timeout would also throw.
    for (const char* url : {"http://saves.invalid/", "http://127.0.0.1@saves.invalid/", "ftp://127.0.0.1/"})
        EXPECT_THAT([&] { Download(url, 50ms); }, testing::ThrowsMessage<Error>(testing::HasSubstr("refusing")));
}

// A file too large is never fetched, while another failure may pass; so only the first is told apart.
TEST(Download, RefusesAFileTooLargeAsSuch)
{
    const Testing::TempFolder folder;
    WriteFileAtomic(folder / "big", "");
    // One byte over the limit, set by resizing so that the test need not write the contents.
    std::filesystem::resize_file(folder / "big", MaxDownloadBytes + 1);
    EXPECT_THROW(Download(FileUrl(folder / "big"), 5s), TooLarge);

    // Names the outcome, with TooLarge caught ahead of the general Error so that the two stay
    // distinct.
    const auto kind = [](const std::function<void()>& download) {
        try {
            download();
        } catch (const TooLarge&) {
            return "too large";
        } catch (const Error&) {
            return "failed";
        }
        return "fetched";
    };
    EXPECT_STREQ(kind([] { DownloadFromServerThatSays("HTTP/1.1 200 OK\r\nContent-Length: 9\r\n\r\ncut"); }), "failed");
    EXPECT_STREQ(kind([&] { Download(FileUrl(folder / "missing"), 5s); }), "failed");
}

TEST(ReportSender, MovesOnFromServersThatAreDownOrStallAndSendsEverything)
{
    Bytes payload(16 << 20); // more than the socket buffers hold
    // The values run from 0 to 255 and start over, so bytes lost or swapped within a run show up
    // in the comparison.
    std::iota(payload.begin(), payload.end(), uint8_t{0});
    // The temporary server is destroyed at the end of this statement, which leaves a port number
    // with no listener.
    const uint16_t closedPort = LoopbackServer(SOCK_STREAM).Port();
    // Nobody reads from this one, so a large payload gets stuck once the buffers are full.
    const LoopbackServer stalling(SOCK_STREAM);
    LoopbackServer working(SOCK_STREAM);
    working.ServeStream();

    ReportSender sender;
    sender.Send({{"127.0.0.1", closedPort}, {"127.0.0.1", stalling.Port()}, {"127.0.0.1", working.Port()}}, payload);
    // Sending has to be over before the received bytes are compared.
    sender.Join();
    EXPECT_TRUE(working.Received() == payload);
}

} // namespace
} // namespace Online

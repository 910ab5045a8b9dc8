#include "support/game/GameTest.h"

#include "app/Settings.h"
#include "base/Files.h"
#include "drive/game/GameSession.h"
#include "engine/app/Application.h"
#include "progress/daily/DailyChallengeManager.h"
#include "progress/diagnostics/BugReporter.h"
#include "progress/publisher/PublisherCloudManager.h"
#include "support/LoopbackServer.h"

#include <atomic>
#include <chrono>
#include <filesystem>
#include <thread>

namespace Velmora {
namespace {

namespace fs = std::filesystem;
using Seconds = std::chrono::duration<double>;
using SteadyClock = std::chrono::steady_clock;

// Report servers that take the connection and never read: a report larger than what the system buffers stalls at each
// of them until the sender gives up on it.
class QuitTest : public GameTest {
protected:
    QuitTest()
    {
        for (auto& server : silent) {
            server = std::make_unique<Testing::LoopbackServer>(SOCK_STREAM);
            Settings::I().reportServers.push_back({"127.0.0.1", server->Port()});
        }
    }
    ~QuitTest() override { Settings::I().reportServers.clear(); }

    std::array<std::unique_ptr<Testing::LoopbackServer>, 8> silent;
};

TEST_F(QuitTest, SavesBeforeAnyWaitAndGivesTheReportsAFewSeconds)
{
    BugReporter::FrameEndToReport("a report that no server takes", "", Bytes(size_t{16} << 20));
    Session().Step();
    const std::string bundle = PublisherCloudManager::path();
    fs::remove(bundle);

    std::atomic<bool> quitting = true;
    std::optional<SteadyClock::time_point> savedAt;
    std::thread watch([&] {
        for (; quitting && !savedAt; std::this_thread::sleep_for(std::chrono::milliseconds(1)))
            if (fs::exists(bundle))
                savedAt = SteadyClock::now();
    });
    const SteadyClock::time_point start = SteadyClock::now();
    Session().Quit();
    const Seconds quitTook = SteadyClock::now() - start;
    quitting = false;
    watch.join();

    ASSERT_TRUE(savedAt);
    EXPECT_LT(Seconds(*savedAt - start), Seconds(0.5));
    EXPECT_LT(quitTook, Seconds(BugReporter::QuitSendLimit) + Seconds(1));
    int kept = 0;
    for (const fs::directory_entry& entry : fs::directory_iterator(Application::I().DataFolder() + "/Error"))
        kept += entry.path().extension() == ".txt" &&
                ReadTextFile(entry.path()).find("a report that no server takes") != std::string::npos;
    EXPECT_EQ(kept, 1);
}

// The daily challenge's time is still being asked of a server that never answers when the player quits: the game ends
// without waiting for it, and a late answer reaches nothing.
TEST(QuitWhileAskingTheTime, DoesNotWaitForTheAnswer)
{
    const Testing::LoopbackServer silent(SOCK_DGRAM);
    std::optional<Drive::GameSession> game(std::in_place, Drive::SessionOptions{.awaitThreads = false});
    game->Get().Await("UIStartGame", 15);
    Settings::I().timeServers.assign(1, silent.Address());
    bool answered = false;
    DailyChallengeManager::I().RequestTime([&](DateTime) { answered = true; }, [&] { answered = true; });
    game->Get().Step();

    const SteadyClock::time_point start = SteadyClock::now();
    game->Get().Quit();
    game.reset();
    EXPECT_LT(Seconds(SteadyClock::now() - start), Seconds(1));
    EXPECT_FALSE(answered);
}

} // namespace
} // namespace Velmora

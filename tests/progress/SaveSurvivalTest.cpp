/*
 * Checks that saves outlive both new versions and sudden death. One test loads a stored bundle
 * through the cloud data path and continues its run from the title screen. The other forks a game
 * that saves without pause, kills it at varying moments and starts it again on the same folder.
 * Parent and child share counters in mapped memory, from which the next start works out which
 * saves it may find.
 */
#include "base/Files.h"
#include "drive/Finger.h"
#include "nodegraph/BrainNode.h"
#include "progress/Player.h"
#include "progress/publisher/PublisherCloudData.h"
#include "progress/publisher/PublisherCloudManager.h"
#include "progress/saves/SaveFiles.h"
#include "support/TempFolder.h"
#include "support/game/GameTest.h"

#include <atomic>
#include <csignal>
#include <random>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

namespace Velmora {
namespace {

// Puts a bundle of tests/progress/fixtures in the user's place, and loads it as a login does.
void LoadFixture(Drive::Session& session, const std::string& name)
{
    WriteFileAtomic(PublisherCloudManager::path(), ReadFile(VELMORA_SOURCE_DIR "/tests/progress/fixtures/" + name));
    PublisherCloudManager& cloud = PublisherCloudManager::I();
    cloud.LoadCloudData([&cloud](PublisherCloudData* bundle) { cloud.InstallRecords(&Require(bundle)); }, [] {});
    // Loading finishes while the session runs, so the frames must be stepped until the run's data
    // appears.
    if (!session.RunUntil([] { return GameSaveData::GetData() != nullptr; }, 5))
        Fail("{} was not loaded", name);
}

using OldSaveTest = GameTest;

// Players hold saves like this one. Never write the fixture anew: add one for a version that stores more.
TEST_F(OldSaveTest, ARunOfTheFirstVersionContinues)
{
    LoadFixture(Session(), "1.0.12.bundle");
    Drive::Finger(Session(), 0).Tap("UIStartGame/StartOrContinueBtn");
    Session().Await("UILobby", 5);

    const Player& player = Player::I();
    EXPECT_EQ(player.CharacterID, 1);
    EXPECT_EQ(player.CurLevelCount, 6);
    EXPECT_EQ(player.Cell, 319);
    EXPECT_EQ(player.AllSkillNodes.size(), 23U);
    EXPECT_EQ(GameData::I().SkillNodeDiscovered.size(), 34U);
    ASSERT_EQ(player.Brains.size(), 1U);
    EXPECT_GT(player.Brains[0]->CurChildCount(), 0);
}

// What a game that is killed has told its parent. The run's stored cells number the saves.
struct SaveCounts {
    // Raised by the child after its first completed save and lowered by the parent before each
    // fork.
    std::atomic<bool> saving;
    // Raised before a save is written, so it is also the number stored in that save.
    std::atomic<int32_t> begun;
    std::atomic<int32_t> completed;
};

void StartAndSaveForEver(const std::string& dataFolder, SaveCounts& counts)
{
    Drive::GameSession game({.dataFolder = dataFolder});
    game.Get().Await("UIStartGame", 15);
    // Only the very first start has no save of its own. Later ones may find any save from
    // completed to begun: killed with 8 begun and 7 completed, the game may hold 7 or 8, but 6
    // would be a lost save.
    if (counts.begun == 0)
        LoadFixture(game.Get(), "1.0.12.bundle");
    else if (const int32_t found = Require(GameSaveData::GetData()).StoredCell;
             found < counts.completed || found > counts.begun)
        Fail("save {} was completed, but the game starts with save {}", counts.completed.load(), found);

    for (;;) {
        // The order matters: number, save, then completed. Raising completed before Save returns
        // would demand a save that may not be on disk yet.
        GameSaveData::GetData()->StoredCell = ++counts.begun;
        PublisherCloudManager::I().Save(nullptr);
        counts.completed = counts.begun.load();
        counts.saving = true;
        game.Get().Step();
    }
}

// scripts/soak repeats it more often, by VELMORA_KILLS.
TEST(KilledGameTest, StartsAgainWithTheLastCompletedSaveOrANewerOne)
{
    const char* wanted = std::getenv("VELMORA_KILLS");
    const int kills = wanted ? std::stoi(wanted) : 3;
    const Testing::TempFolder folder;
    // The mapping is shared across fork. Ordinary memory would be copied, and the parent would
    // never see the child's counts.
    void* shared = mmap(nullptr, sizeof(SaveCounts), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    ASSERT_NE(shared, MAP_FAILED);
    SaveCounts& counts = *new (shared) SaveCounts();
    std::minstd_rand random;

    // One start more than kills: each start checks what the kill before it left, and the first has
    // nothing to check.
    for (int start = 0; start <= kills; ++start) {
        counts.saving = false;
        const pid_t game = fork();
        ASSERT_GE(game, 0);
        if (game == 0) {
            Guarded("the game", [&] { StartAndSaveForEver(folder.Path(), counts); });
            // Reached only when the game failed. It ends the child here, so that it does not go on
            // running the tests as a second copy of the parent.
            _exit(EXIT_FAILURE);
        }
        // waitpid with WNOHANG gives 0 while the child lives, so a game that dies before its first
        // save fails the test instead of hanging it.
        for (; !counts.saving; usleep(1000))
            ASSERT_EQ(waitpid(game, nullptr, WNOHANG), 0) << "start " << start << " failed";
        // Up to 50 milliseconds, so that the kill can land at different points of a save.
        usleep(random() % 50'000);
        kill(game, SIGKILL);
        int status = 0;
        waitpid(game, &status, 0);
        // A child that ended by itself, for instance through Fail, was not killed by the signal
        // and is caught here.
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "start " << start << " failed while saving";
    }
}

} // namespace
} // namespace Velmora

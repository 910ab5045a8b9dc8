/*
 * Boots one game for the whole process and drives it frame by frame on behalf of the benchmarks.
 * The constructor measures the launch on its way to the title, and StartQuietBattle and
 * ReturnToTitle then lead from there into a battle and back. Waiting goes through RunUntil, which
 * steps and paints whole frames and keeps the longest.
 */
#include "game/BenchGame.h"

#include "battlefield/LevelManager.h"
#include "battlefield/MapRoomData.h"
#include "data/CsvManager.h"
#include "data/rows/MetaRows.h"
#include "engine/app/Preferences.h"
#include "game/Meter.h"
#include "nodegraph/SkillNode.h"
#include "nodegraph/SkillNodeFactory.h"
#include "nodegraph/SkillNodeManager.h"
#include "progress/Player.h"
#include "screens/common/OpenScreen.h"
#include "screens/newrun/UISelectDifficulty.h"
#include "screens/start/UIStartGame.h"
#include "shell/EventHub.h"
#include "shell/GameDriver.h"

namespace Velmora {

BenchGame& BenchGame::I()
{
    // Not shut down at exit, when the statics that the game's shutdown walks may be gone already.
    static auto& game = *new BenchGame;
    return game;
}

BenchGame::BenchGame()
{
    Log::SetPrintLevel(LogLevel::Warning);
    Paint();
    m_launch.logo = Meter::ProcessMilliseconds();
    // This falls between the two measurements, so it counts neither as logo nor as preload time.
    for (const auto& [id, row] : CsvManager::I().CsvTutorialDic)
        Preferences::I().SetInt(fmt::format("tutorial{}", id), 1);

    const Meter preload;
    RunUntil([] { return UIManager::I().TopUI() && UIManager::I().TopUI()->Is<UIStartGame>(); });
    m_launch.preload = preload.Milliseconds();
}

// The condition is asked before each frame, so one that already holds runs no frame and gives 0.
// The limit is a number of frames, those of 30 seconds, and not a time on the clock.
double BenchGame::RunUntil(const std::function<bool()>& done)
{
    double longest = 0;
    for (int frames = Drive::Session::FramesIn(30); !done(); --frames) {
        if (frames == 0)
            Fail("the game did not get where the benchmark needs it");
        const Meter frame;
        Step();
        Paint();
        longest = std::max(longest, frame.Milliseconds());
    }
    return longest;
}

double BenchGame::Run(float seconds)
{
    // For three frames the counter reads 3, 2 and 1, each followed by a frame, and then 0, which
    // ends the run. More than 30 seconds would hit the limit in RunUntil.
    return RunUntil([frames = Drive::Session::FramesIn(seconds)]() mutable { return frames-- == 0; });
}

double BenchGame::StartQuietBattle(Difficulty difficulty)
{
    // The first wave comes in the battle's first frame.
    bool started = false;
    const EventToken quiet = EventHub::I().OnBattleStart_Last.Add(
        [&](MapRoomData&) { started = LevelManager::I().OnTrainMode = Player::I().GodMode = true; });
    const Meter click;
    UIManager::I().HideAllUIContent();
    UISelectDifficulty::CreateNewGame(1, difficulty, false, false, false, std::nullopt);
    Step();
    Paint();
    const double first = click.Milliseconds();
    // The start of the battle is not enough, as time may still be frozen then.
    const double later = RunUntil([&] { return started && !GameDriver::I().TimeFreeze(); });
    // The handler refers to the local `started`, so it must be gone before this method returns.
    EventHub::I().OnBattleStart_Last.Remove(quiet);
    return std::max(first, later);
}

void BenchGame::ReturnToTitle()
{
    if (Player::GetPlayer()) {
        // The player is cleared only after both events, so their listeners can still reach it.
        EventHub::I().NotifyManuallyStopBattle();
        EventHub::I().NotifyManuallyStopGame();
        Player::SetPlayer(nullptr);
    }
    UIManager::I().HideAllUIContent();
    OpenScreen<UIStartGame>("UIStartGame").ShowUI();
    Run(0.5f);
}

SkillNode& BenchGame::Plug(SkillNode& parent, int32_t id, int32_t slot)
{
    Player& player = Player::I();
    // The second argument is the number of organs the player already has, so the same order of
    // calls gives the same organs in each run.
    const Ref<SkillNode> node = SkillNodeFactory::I().CreateNode(id, SizeOf(player.AllSkillNodes), 1);
    SkillNodeManager::I().GetNewSkillNode(player, *node, false);
    if (SkillNodeManager::I().ConnectFromInventory(player, parent, *node, slot) != ConnectCheck::Success)
        Fail("{} does not fit below {}", node->ToString(), parent.ToString());
    return *node;
}

} // namespace Velmora

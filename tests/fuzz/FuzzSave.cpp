#include "Fuzz.h"
#include "drive/game/GameSession.h"
#include "progress/Player.h"
#include "progress/publisher/PublisherCloudData.h"
#include "progress/publisher/PublisherCloudManager.h"
#include "progress/saves/GameSaveManager.h"
#include "progress/saves/SaveFiles.h"
#include "shell/EventHub.h"

using namespace Velmora;

namespace {

// The game lasts the fuzzer's whole run and is not shut down at its exit, when the statics that its shutdown walks may
// be gone already.
void BootOnce()
{
    static auto& game = *new std::optional<Drive::GameSession>;
    if (!game)
        game.emplace(Drive::SessionOptions()).Get().Await("UIStartGame", 15);
}

} // namespace

// What the login lets through must install, continue and save again without an error.
void Fuzz::Try(Input input)
{
    BootOnce();
    Ref<PublisherCloudData> bundle;
    if (!Accepts([&] { bundle = SaveFiles::Decode<PublisherCloudData>({input.begin(), input.end()}); }))
        return;
    if (!bundle->GameData || !bundle->AchievementData)
        return;
    if (bundle->GameSaveData && bundle->GameSaveData->FindDefect())
        bundle->GameSaveData = nullptr;
    bundle->AchievementData->Reconcile();

    // Changing the language reloads every text, which would leave little time for the rest.
    bundle->GameData->GameLanguage = GameData::I().GameLanguage;
    PublisherCloudManager::I().InstallRecords(bundle);
    if (!bundle->GameSaveData)
        return;

    GameSaveManager::I().RecoverPlayer();
    GameSaveManager::I().RecordPlayer();
    SaveFiles::Encode(*GameSaveData::GetData());
    EventHub::I().NotifyManuallyStopGame();
    Player::SetPlayer(nullptr);
}

#include "app/Boot.h"

#include "actors/ActorBehaviours.h"
#include "app/Settings.h"
#include "base/Completions.h"
#include "base/Files.h"
#include "base/ScopeExit.h"
#include "battlefield/AttackBehaviours.h"
#include "battlefield/BattlefieldBehaviours.h"
#include "battlefield/Camera2D.h"
#include "data/assets/AssetManager.h"
#include "data/text/Localize.h"
#include "engine/EngineBehaviours.h"
#include "engine/Loop.h"
#include "engine/app/Application.h"
#include "engine/assets/AssetStore.h"
#include "engine/assets/ConfigRecord.h"
#include "engine/physics/LayerMatrix.h"
#include "engine/render/SortingLayers.h"
#include "engine/scene/BehaviourRegistry.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Template.h"
#include "engine/ui/Localization.h"
#include "framework/core/SingletonObj.h"
#include "framework/random/RandomUtils.h"
#include "framework/xml/XmlUtils.h"
#include "progress/Player.h"
#include "progress/ProgressBehaviours.h"
#include "progress/publisher/PublisherLogInCheck.h"
#include "progress/publisher/PublisherModleMgr.h"
#include "progress/saves/GameData.h"
#include "progress/saves/GameSaveData.h"
#include "screens/MetaScreenBehaviours.h"
#include "screens/ScreenBehaviours.h"
#include "shell/EventHub.h"
#include "shell/Prelude.h"
#include "shell/ShellBehaviours.h"
#include "shell/input/PlayerController.h"
#include "ui/UIBehaviours.h"
#include "workshop/WorkshopBehaviours.h"

#include <filesystem>

namespace Velmora {
namespace {

// The handler that Boot gives the application.
EventToken& ResizeHandler()
{
    static EventToken token;
    return token;
}

} // namespace

std::string DefaultAssetFolder()
{
    return std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "share" / "velmora";
}

void OpenContent(const std::string& assetFolder)
{
    RegisterEngine();
    BehaviourRegistry& registry = BehaviourRegistry::I();
    RegisterActorBehaviours(registry);
    RegisterAttackBehaviours(registry);
    RegisterBattlefieldBehaviours(registry);
    RegisterProgressBehaviours(registry);
    RegisterScreenBehaviours(registry);
    RegisterShellBehaviours(registry);
    RegisterUIBehaviours(registry);
    RegisterMetaScreenBehaviours(registry);
    RegisterDevBehaviours(registry);
    RegisterWorkshopBehaviours(registry);

    if (!FileExists(assetFolder + "/" + Manifest::FileName))
        Fail("there are no assets in {}", assetFolder);
    AssetStore::I().Open(assetFolder);
    ApplyLayerMatrix(AssetStore::I().Load<ConfigRecord>("config/layers")->value);
    // A renderer made before the store was open read the table without content.
    SortingLayers::I().Load();
}

void Boot(const std::string& dataFolder, const std::string& assetFolder)
{
    Application::I().SetDataFolder(dataFolder);
    XmlUtils::KeyCode() = Settings::I().textKey;
    OpenContent(assetFolder);
    ResizeHandler() = Application::I().OnScreenResized.Add([] { EventHub::I().NotifyScreenResolutionChanged(); });
    Localization::I().SetTextSource(Localize);

    // The scene catches what its hooks throw, so a failed start-up shows only in the log.
    std::string firstError;
    const int listener = Log::AddListener([&](const LogEntry& entry) {
        if (entry.level == LogLevel::Error && firstError.empty())
            firstError = entry.message;
    });
    const ScopeExit stopListening([&] { Log::RemoveListener(listener); });

    Scene::I().Load(AssetStore::I().Load<Template>("templates/Start")->Root());
    if (!firstError.empty())
        Fail("start-up failed: {}", firstError);
}

void Shutdown()
{
    Application& application = Application::I();
    application.OnScreenResized.Remove(std::exchange(ResizeHandler(), {}));
    application.CancelQuit();

    // A step that throws is logged, and the others still run: the next start-up must find nothing left.
    // The scene first: its objects give back their assets and leave the managers' lists while the managers stand.
    Guarded("shutting down the scene", Loop::Reset);
    Guarded("shutting down the run", [] {
        GameSaveData::SetData(nullptr);
        GameData::Forget();
        // As a run ends, which takes the skills off the player: they and the player hold each other.
        if (Player::GetPlayer())
            Player::SetPlayer(nullptr);
    });
    // Calls in flight hold on to what they answer for; they must let go while the pools that made it stand.
    const auto closePlatform = [] {
        PublisherModleMgr::ClosePlatform();
        DropCompletions();
        Object::DrainReleaseQueue();
    };
    Guarded("shutting down the platform", closePlatform);
    // Before the pools, which own the records of the assets.
    Guarded("shutting down the assets", AssetManager::Shutdown);
    // The core with its managers, pools and tables, the event hub, the screen registry and the other single instances.
    Guarded("shutting down the managers", Singletons::DestroyAll);
    // What those destructors left to be destroyed, and a manager that one of them loaded through.
    Guarded("shutting down the scene", Loop::Reset);
    Guarded("shutting down the assets", AssetManager::Shutdown);
    Guarded("shutting down the platform", closePlatform);

    PublisherLogInCheck::CurPublisherID.clear();
    Settings::Forget();
    DRandom::ForgetShared();
    RandomUtils::ForgetShared();
    Camera2D::NotFollowPlayer = false;
    PlayerController::Enabled = true;
    Localization::I().Reset();
}

} // namespace Velmora

#include "app/Boot.h"

#include "actors/ActorBehaviours.h"
#include "app/Settings.h"
#include "base/Files.h"
#include "base/ScopeExit.h"
#include "battlefield/AttackBehaviours.h"
#include "battlefield/BattlefieldBehaviours.h"
#include "data/text/Localize.h"
#include "engine/EngineBehaviours.h"
#include "engine/app/Application.h"
#include "engine/assets/AssetStore.h"
#include "engine/assets/ConfigRecord.h"
#include "engine/physics/LayerMatrix.h"
#include "engine/render/SortingLayers.h"
#include "engine/scene/BehaviourRegistry.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Template.h"
#include "engine/ui/Localization.h"
#include "framework/xml/XmlUtils.h"
#include "progress/ProgressBehaviours.h"
#include "screens/MetaScreenBehaviours.h"
#include "screens/ScreenBehaviours.h"
#include "shell/EventHub.h"
#include "shell/Prelude.h"
#include "shell/ShellBehaviours.h"
#include "ui/UIBehaviours.h"
#include "workshop/WorkshopBehaviours.h"

#include <filesystem>

namespace Velmora {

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
    SortingLayers::I().ReadFromContent();
}

void Boot(const std::string& dataFolder, const std::string& assetFolder)
{
    Application::I().SetDataFolder(dataFolder);
    XmlUtils::KeyCode() = Settings::I().textKey;
    OpenContent(assetFolder);
    Application::I().OnScreenResized.Add([] { EventHub::I().NotifyScreenResolutionChanged(); });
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

} // namespace Velmora

/*
 * Starts the game from the command line. main reads the options, then Play opens the window and
 * the sound, boots with the chosen data folder, runs the window's loop and shuts down once it
 * returns. An exception out of Play ends as one line on stderr and exit code 1.
 */
#include "app/Boot.h"
#include "base/HugePages.h"
#include "base/ScopeExit.h"
#include "engine/app/Application.h"
#include "engine/audio/AudioDevice.h"
#include "engine/backend/SdlAudio.h"
#include "engine/backend/Window.h"
#include "engine/scene/Scene.h"
#include "shell/GameVersion.h"

#include <CLI/CLI.hpp>

namespace {

using namespace Engine;
using namespace Velmora;

constexpr Vector2Int StartingSize{1280, 720};

void Play(const std::string& dataFolder)
{
    Window window("Velmora", StartingSize);
    OpenSdlAudio();
    // Declared after `window`, so it is destroyed first, also when Boot or Run throws.
    const ScopeExit closeAudio([] { AudioDevice::Install(nullptr); });
    Boot(dataFolder.empty() ? Application::DefaultDataFolder("velmora") : dataFolder);
    window.Run();
    Scene::I().TellQuit();
    Shutdown();
}

} // namespace

int main(int argc, char** argv)
{
    Base::HugePages::RestartWithHugeHeap(argv);
    Application& application = Application::I();
    // Leaves out argv[0], the program's own name.
    application.arguments.assign(argv + 1, argv + argc);

    std::string dataFolder;
    CLI::App options("Velmora: grow organs, wire them to brains, and ride the lift up.", "velmora");
    options.add_option("--data-dir", dataFolder, "Where saves and settings are kept (default: $XDG_DATA_HOME/velmora)")
        ->type_name("DIR");
    options.add_flag("--windowed", application.forceWindowed, "Stay in a window, whatever the settings say");
    options.set_version_flag("--version", fmt::format("velmora {}", GameVersion::BuildVer));
    // The macro returns from main itself, with CLI11's exit code, on a bad option and after --help
    // or --version.
    CLI11_PARSE(options, argc, argv);

    try {
        Play(dataFolder);
        return 0;
    } catch (const std::exception& error) {
        fmt::print(stderr, "velmora: {}\n", error.what());
        return 1;
    }
}

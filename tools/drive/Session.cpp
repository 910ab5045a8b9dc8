/*
 * Runs a scene frame by frame on a virtual clock. The constructor first builds Host, which notes
 * the clock, the data folder and the application's flags, then sets its own, calls start and runs
 * one frame. Run, RunUntil and Await move time through Step, which also turns logged errors into
 * exceptions and picks up a quit request. At the end Stop takes the scene down while Host's
 * display and folder still exist, and Host's destructor then sees to the clock and the folder.
 */
#include "drive/Session.h"

#include "base/Clock.h"
#include "base/Completions.h"
#include "base/Entropy.h"
#include "base/Files.h"
#include "base/Log.h"
#include "drive/NodePath.h"
#include "engine/Loop.h"
#include "engine/app/Application.h"
#include "engine/backend/OffscreenDisplay.h"
#include "engine/backend/Window.h"
#include "engine/input/Input.h"
#include "engine/scene/Scene.h"

#include <cstdlib>
#include <filesystem>

namespace Drive {

using namespace Engine;

namespace {

std::string MakeScratchFolder()
{
    std::string path = std::filesystem::temp_directory_path() / "velmora-drive-XXXXXX";
    // mkdtemp writes the real name over the Xs in place, so path is the folder's name from here
    // on.
    if (!mkdtemp(path.data()))
        Fail("cannot make the folder {}", path);
    return path;
}

} // namespace

// What stands in for the player's machine.
struct Session::Host {
    // Declared before the listener that fills it, so it exists by the time an entry can arrive.
    std::vector<std::string> errors;
    int listener = Log::AddListener([this](const LogEntry& entry) {
        if (entry.level == LogLevel::Error)
            errors.push_back(entry.message);
    });
    std::string scratchFolder;
    // What the session changes of the application, to be put back.
    bool opensUrls = Application::I().opensUrls;
    bool forceWindowed = Application::I().forceWindowed;
    std::optional<OffscreenDisplay> offscreen;
    std::optional<Window> window;
    FramePacer pacer;

    // The clock and the data folder as they were, to be put back too.
    const bool clockWasVirtual = Clock::IsVirtual();
    const DateTime clockBefore = Clock::UtcNow();
    const double secondsBefore = Clock::Seconds();
    const std::string dataFolderBefore = Application::I().HasDataFolder() ? Application::I().DataFolder() : "";

    ~Host()
    {
        Log::RemoveListener(listener);
        std::error_code ignored;
        if (!scratchFolder.empty())
            std::filesystem::remove_all(scratchFolder, ignored);

        if (!dataFolderBefore.empty())
            Application::I().SetDataFolder(dataFolderBefore);
        if (clockWasVirtual) {
            // Starting earlier by the seconds already counted and then advancing by them ends on
            // the old date with the same count. At 12:00:10 with 10 seconds counted, the clock
            // starts at 12:00:00 and advances 10.
            Clock::UseVirtual(clockBefore - TimeSpan::FromSeconds(secondsBefore));
            Clock::Advance(secondsBefore);
        } else {
            Clock::UseReal();
        }
    }
};

Session::Session(const SessionOptions& options, const std::function<void()>& start, std::function<void()> stop)
    : m_host(std::make_unique<Host>()),
      m_threadLimit(options.awaitThreads ? std::optional(options.threadLimit) : std::nullopt),
      m_stop(std::move(stop))
{
    Clock::UseVirtual(options.date);
    Entropy::Seed(options.seed);

    Application& application = Application::I();
    if (options.dataFolder.empty())
        m_host->scratchFolder = MakeScratchFolder();
    application.SetDataFolder(options.dataFolder.empty() ? m_host->scratchFolder : options.dataFolder);
    application.opensUrls = false;
    application.forceWindowed = options.window;
    if (options.window)
        m_host->window.emplace("Velmora", options.size);
    else
        m_host->offscreen.emplace(options.size);

    try {
        start();
        // Inside the try, so an error logged by start or in the first frame goes through Stop as
        // well.
        Step();
    } catch (...) {
        // No destructor runs for a session that did not start.
        Stop();
        throw;
    }
}

Session::~Session()
{
    Stop();
}

void Session::Stop()
{
    // An error here is logged, and the caller's log listeners see it.
    Guarded("ending the session", [this] {
        if (m_stop)
            m_stop();
        else
            Loop::Reset();
    });
    Application& application = Application::I();
    // A request left standing would make the next session quit in its first Step.
    application.CancelQuit();
    application.ForgetOpenedUrls();
    application.opensUrls = m_host->opensUrls;
    application.forceWindowed = m_host->forceWindowed;
}

int Session::FramesIn(float seconds)
{
    return RoundToInt(seconds / FrameSeconds);
}

void Session::Step()
{
    if (m_quit)
        return;
    if (m_host->window) {
        m_host->pacer.Wait(FramesIn(1));
        m_host->window->PumpEvents();
    }
    // Going on would make the run depend on the machine's speed, and every further frame would wait as long.
    if (m_threadLimit && !AwaitPendingWork(*m_threadLimit))
        Fail("another thread has not answered in {} ms", m_threadLimit->count());
    Clock::Advance(FrameSeconds);
    Loop::RunFrame(FrameSeconds);
    // Comes before the look at the quit request, so an error in the game's last frame is thrown
    // rather than followed by a quit.
    ThrowOnErrors();
    if (Application::I().QuitRequested())
        Quit();
}

void Session::Run(float seconds)
{
    RunUntil([] { return false; }, seconds);
}

bool Session::RunUntil(const std::function<bool()>& condition, float seconds)
{
    // Half a second gives 30 frames and up to 31 checks, one before each frame and one after the
    // last. With no time at all the condition is still asked once.
    for (int frames = FramesIn(seconds); !condition(); --frames) {
        if (frames <= 0 || m_quit)
            return false;
        Step();
    }
    return true;
}

SceneObject& Session::Await(const std::string& path, float seconds)
{
    SceneObject* node = nullptr;
    if (!RunUntil([&] { return (node = FindNode(path)) != nullptr; }, seconds))
        Fail("{} has not appeared in {} seconds", path, seconds);
    return *node;
}

void Session::Resize(Vector2Int size)
{
    if (m_host->window) {
        m_host->window->SetResolution(size, false);
        Application::I().OnScreenResized();
    } else {
        m_host->offscreen->Resize(size);
    }
    Step();
}

void Session::SetFocus(bool focused)
{
    if (!focused)
        Input::I().FeedCancel();
    Scene::I().TellFocus(focused);
    Step();
}

void Session::SaveScreenshot(const std::string& file)
{
    WriteFileAtomic(std::filesystem::absolute(file), Application::I().CaptureScreenPng());
    // The capture runs outside Step, so its errors are thrown here instead of surfacing in a later
    // frame.
    ThrowOnErrors();
}

void Session::Quit()
{
    // The flag goes up before the scene is told, so a second call returns at once even if the
    // first one threw.
    if (std::exchange(m_quit, true))
        return;
    Scene::I().TellQuit();
    ThrowOnErrors();
}

void Session::ThrowOnErrors()
{
    // Emptied before throwing, so a caught failure is not reported again by the next frame. The
    // message carries the first error of the batch.
    if (const std::vector<std::string> errors = std::exchange(m_host->errors, {}); !errors.empty())
        Fail("an error was logged: {}", errors.front());
}

} // namespace Drive

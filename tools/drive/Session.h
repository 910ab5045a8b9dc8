#pragma once

#include "base/DateTime.h"
#include "base/Vector2.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Engine {
class SceneObject;
}

namespace Drive {

// What a session starts from.
struct SessionOptions {
    // Empty for a fresh folder that is removed afterwards.
    std::string dataFolder;
    Base::Vector2Int size{960, 540};
    uint64_t seed = 1;
    Base::DateTime date = Base::DateTime::FromDate(2026, 1, 15, 12);
    // Shows the run in a window, at its natural speed.
    bool window = false;
};

// One run of a scene on a virtual clock, in frames of equal length and as fast as they can be computed. The same
// options and touches give the same run. One session at a time: when it ends it takes down what it started, so the next
// one runs as the first did.
//
// A frame in which an error is logged throws.
class Session {
public:
    static constexpr float FrameSeconds = 1.0f / 60;
    // How long, in seconds, a screen may take to get where a script expects it.
    static constexpr float Patience = 5;

    // `start` builds the scene once the clock, the seed, the data folder and the display are in place. `stop` takes
    // down what `start` built, before the display and the data folder go; without one, the scene is cleared.
    Session(const SessionOptions& options, const std::function<void()>& start, std::function<void()> stop = nullptr);
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;
    ~Session();

    static int FramesIn(float seconds);

    void Step();
    // Ends early when the game quits.
    void Run(float seconds);
    // Asks before each frame. Returns false when the time is up or the game has quit.
    bool RunUntil(const std::function<bool()>& condition, float seconds);
    // Runs until the path finds a node, and throws when it does not in time.
    Engine::SceneObject& Await(const std::string& path, float seconds);

    void Resize(Base::Vector2Int size);
    void SetFocus(bool focused);
    void SaveScreenshot(const std::string& file);

    // Takes the quit path, so that the game saves. Does nothing the second time.
    void Quit();
    bool HasQuit() const { return m_quit; }

private:
    struct Host;

    void ThrowOnErrors();
    void Stop();

    std::unique_ptr<Host> m_host;
    std::function<void()> m_stop;
    bool m_quit = false;
};

} // namespace Drive

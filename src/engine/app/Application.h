#pragma once

#include "base/Event.h"
#include "base/Vector2.h"

#include <string>
#include <vector>

namespace Engine {

using namespace Base;

class Display;

// The process and the machine that it runs on. Everything works without a display too: a resolution then only
// changes Screen::Size, and web addresses are only recorded.
class Application {
public:
    static Application& I();

    // The command line, without the program's name.
    std::vector<std::string> arguments;
    // Frames a second; 0 or less leaves the pace to vertical sync, or to the display's rate without it.
    int targetFrameRate = -1;
    // Ignores every request for the full screen.
    bool forceWindowed = false;
    // While false, web addresses are only recorded.
    bool opensUrls = true;
    // Raised at the start of a frame when the user or the system has changed the window's size.
    Event<> OnScreenResized;

    // The folder for the player's files. Throws when none was set; setting it makes the folder.
    const std::string& DataFolder() const;
    bool HasDataFolder() const { return !m_dataFolder.empty(); }
    void SetDataFolder(std::string folder);
    // Where the XDG base directories put a program's data.
    static std::string DefaultDataFolder(const std::string& programName);

    // The display must stay alive until it is replaced.
    void SetDisplay(Display* display);
    Vector2Int NativeResolution() const;
    void SetResolution(int width, int height, bool fullScreen);
    bool IsFullScreen() const { return m_fullScreen; }
    bool VSync() const { return m_vSync; }
    void SetVSync(bool on);
    // The loop's turn for drawing.
    void Present();
    // The whole screen as a PNG file; empty without a display.
    std::string CaptureScreenPng();

    // The system's interface language as a name like "zh-CN"; empty when it has none.
    static std::string SystemCulture();
    static std::string OperatingSystem();
    static std::string DeviceType();

    void OpenUrl(const std::string& url);
    // Every link asked for since the start, or since the last ForgetOpenedUrls.
    const std::vector<std::string>& OpenedUrls() const { return m_openedUrls; }
    void ForgetOpenedUrls() { m_openedUrls.clear(); }

    // Asks for the program to end after this frame.
    void Quit() { m_quitRequested = true; }
    bool QuitRequested() const { return m_quitRequested; }
    // Forgets the request once the program has taken it, so that what starts next runs.
    void CancelQuit() { m_quitRequested = false; }

private:
    Application() = default;

    std::string m_dataFolder;
    Display* m_display = nullptr;
    bool m_fullScreen = false;
    bool m_vSync = true;
    bool m_quitRequested = false;
    std::vector<std::string> m_openedUrls;
};

} // namespace Engine

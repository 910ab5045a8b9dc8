/*
 * Holds the settings of the process and passes those about the screen on to a display, if one is
 * attached. Choices made without a display are remembered or go to the screen size instead. The
 * data folder must be set before it is asked for, while the questions about the system are
 * answered from the environment and the kernel.
 */
#include "engine/app/Application.h"

#include "base/Error.h"
#include "base/Files.h"
#include "base/Log.h"
#include "engine/app/Display.h"
#include "engine/render/Screen.h"

#include <sys/utsname.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string_view>

namespace Engine {
namespace {

// Empty when the variable is not set.
std::string Environment(const char* name)
{
    const char* value = std::getenv(name);
    return value ? value : "";
}

} // namespace

Application& Application::I()
{
    static auto& application = *new Application;
    return application;
}

const std::string& Application::DataFolder() const
{
    if (m_dataFolder.empty())
        Fail("no data folder has been set");
    return m_dataFolder;
}

void Application::SetDataFolder(std::string folder)
{
    std::error_code error;
    // A folder that already exists is no error.
    std::filesystem::create_directories(folder, error);
    if (error)
        Fail("cannot make the data folder {}: {}", folder, error.message());
    try {
        // Failing to clear leftovers is only worth a warning; the folder is still taken into use.
        Folder(folder).RemoveStaleTemporaries();
    } catch (const Error& failure) {
        Log::Warning("{}", failure.what());
    }
    // Assigned last, so a folder that can't be made leaves the earlier one in force.
    m_dataFolder = std::move(folder);
}

std::string Application::DefaultDataFolder(const std::string& programName)
{
    // The standard says to ignore a relative path.
    if (const std::string dataHome = Environment("XDG_DATA_HOME"); dataHome.starts_with('/'))
        return dataHome + "/" + programName;
    const std::string home = Environment("HOME");
    if (home.empty())
        Fail("neither XDG_DATA_HOME nor HOME names a place for the data folder");
    return home + "/.local/share/" + programName;
}

void Application::SetDisplay(Display* display)
{
    m_display = display;
    // The setting may have been chosen before there was a display, so a new one is told at once.
    if (m_display)
        m_display->SetVSync(m_vSync);
}

Vector2Int Application::NativeResolution() const
{
    return m_display ? m_display->NativeSize() : Screen::Size();
}

void Application::SetResolution(int width, int height, bool fullScreen)
{
    // The whole request is dropped, its size included.
    if (fullScreen && forceWindowed)
        return;
    m_fullScreen = fullScreen;
    if (m_display)
        m_display->SetResolution({width, height}, fullScreen);
    else
        Screen::SetSize({width, height});
}

void Application::SetVSync(bool on)
{
    m_vSync = on;
    if (m_display)
        m_display->SetVSync(on);
}

void Application::Present()
{
    if (m_display)
        m_display->Present();
}

std::string Application::CaptureScreenPng()
{
    return m_display ? m_display->Capture().ToPng() : std::string();
}

std::string Application::SystemCulture()
{
    // In order of precedence: the first variable that isn't empty decides, even if it names no
    // language.
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        std::string name = Environment(variable);
        if (name.empty())
            continue;
        // "zh_CN.UTF-8" loses its encoding to become "zh_CN", then "zh-CN"; "C.UTF-8" becomes "C"
        // and so counts as no language.
        name = name.substr(0, name.find_first_of(".@"));
        std::replace(name.begin(), name.end(), '_', '-');
        return name == "C" || name == "POSIX" ? "" : name;
    }
    return "";
}

std::string Application::OperatingSystem()
{
    utsname system{};
    if (uname(&system) != 0)
        return "Unknown";
    return std::string(system.sysname) + " " + system.release + " " + system.machine;
}

std::string Application::DeviceType()
{
    return "Desktop";
}

void Application::OpenUrl(const std::string& url)
{
    // Recorded first and in every case, whether or not a display goes on to open it.
    m_openedUrls.push_back(url);
    if (m_display && opensUrls)
        m_display->OpenUrl(url);
}

} // namespace Engine

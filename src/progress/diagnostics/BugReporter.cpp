#include "progress/diagnostics/BugReporter.h"

#include "app/Settings.h"
#include "base/Clock.h"
#include "data/ClientCfg.h"
#include "engine/app/Application.h"
#include "framework/records/WriteBuffer.h"
#include "progress/diagnostics/UniqueID.h"
#include "progress/saves/GameSaveData.h"
#include "progress/saves/SaveFiles.h"
#include "shell/GameVersion.h"

#include <pwd.h>
#include <unistd.h>

#include <cctype>
#include <cstdlib>
#include <filesystem>

namespace Velmora {

namespace {

namespace fs = std::filesystem;

constexpr int KeptEntries = 16;
constexpr const char* ByteOrderMark = "\xEF\xBB\xBF";
// Errors that say nothing about the game.
constexpr std::string_view IgnoredFragments[] = {"callbacks of '<", "transform information is out of date"};

Weak<BugReporter> instance;

std::string HomeFolder()
{
    if (const char* home = std::getenv("HOME"); home && *home)
        return home;
    passwd entry{};
    passwd* found = nullptr;
    std::vector<char> buffer(16384);
    if (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found) == 0 && found && found->pw_dir)
        return found->pw_dir;
    return "";
}

bool IsNameByte(char c)
{
    const auto byte = static_cast<unsigned char>(c);
    return std::isalnum(byte) || c == '.' || c == '_' || c == '-' || byte >= 0x80;
}

// Each folder as written and as the system resolves it, with its stand-in; the longest first, so that the data folder
// goes before the home folder that usually holds it. The root and an empty path stand for nobody.
BugReporter::Folders PrivateFolders()
{
    const std::pair<std::string, const char*> named[] = {{ClientCfg::PERSISTENT_PATH(), "<data>"}, {HomeFolder(), "~"}};
    BugReporter::Folders folders;
    for (const auto& [path, standIn] : named) {
        std::error_code ignored;
        for (std::string form : {path, fs::weakly_canonical(path, ignored).string()}) {
            while (form.size() > 1 && form.ends_with('/'))
                form.pop_back();
            if (form.size() > 1 && form.starts_with('/'))
                folders.emplace_back(std::move(form), standIn);
        }
    }
    std::stable_sort(folders.begin(), folders.end(),
                     [](const auto& a, const auto& b) { return a.first.size() > b.first.size(); });
    return folders;
}

// The text with each whole mention of a folder, alone or at the start of a path, written as its stand-in:
// "/home/ann/x" and "/home/ann" become "~/x" and "~", but "/home/anna" stays.
std::string WithoutFolders(std::string text, const BugReporter::Folders& folders)
{
    for (const auto& [folder, standIn] : folders) {
        for (size_t at = text.find(folder); at != std::string::npos; at = text.find(folder, at)) {
            const size_t end = at + folder.size();
            if ((at > 0 && IsNameByte(text[at - 1])) || (end < text.size() && IsNameByte(text[end]))) {
                at = end;
                continue;
            }
            text.replace(at, folder.size(), standIn);
            at += standIn.size();
        }
    }
    return text;
}

std::string ReportText(const std::string& message, const std::string& stackTrace)
{
    return fmt::format("{}\r\n{}\r\nOperatingSystem {}\r\nDeviceType {}\r\nBuildVersion {}\r\nScriptVersion {}"
                       "\r\nResourceVersion {}",
                       message, stackTrace, Application::OperatingSystem(), Application::DeviceType(),
                       GameVersion::BuildVer, GameVersion::ScripteVer, GameVersion::ResVer);
}

} // namespace

void BugReporter::FrameEndToReport(const std::string& logString, const std::string& stackTrace,
                                   std::optional<Bytes> extraData)
{
    if (instance)
        instance->StartRoutine(instance->SaveAndSendError(logString, stackTrace, std::move(extraData)));
}

void BugReporter::OnCreate()
{
    instance = this;
    SaveErrorPath = ClientCfg::PERSISTENT_PATH() + "/Error/";
    m_privateFolders = PrivateFolders();
    ClearPreviousLog();
    m_listener = Log::AddListener([self = instance](const LogEntry& entry) {
        if (self)
            self->OnLogged(entry);
    });
}

void BugReporter::OnDestroy()
{
    Log::RemoveListener(m_listener);
}

void BugReporter::FinishSending()
{
    if (!instance)
        return;
    instance->m_sender.GiveUpAt(std::chrono::steady_clock::now() + QuitSendLimit);
    instance->m_sender.Join();
}

void BugReporter::ClearPreviousLog()
{
    std::error_code ignored; // pruning must not stop the start-up
    int surplus = -KeptEntries;
    std::vector<std::pair<fs::file_time_type, fs::path>> files;
    for (const fs::directory_entry& entry : fs::directory_iterator(SaveErrorPath, ignored)) {
        ++surplus;
        if (entry.is_regular_file(ignored))
            files.emplace_back(entry.last_write_time(ignored), entry.path());
    }
    std::sort(files.begin(), files.end());
    for (int i = 0; i < std::min(surplus, SizeOf(files)); ++i)
        fs::remove(files[i].second, ignored);
}

void BugReporter::OnLogged(const LogEntry& entry)
{
    if (entry.level != LogLevel::Error || entry.message == LastErrorLog)
        return;
    for (const std::string_view fragment : IgnoredFragments)
        if (entry.message.find(fragment) != std::string::npos)
            return;
    LastErrorLog = entry.message;
    FrameEndToReport(entry.message, entry.trace);
}

Routine BugReporter::SaveAndSendError(std::string logString, std::string stackTrace, std::optional<Bytes> extraData)
{
    co_await EndOfFrame();
    try {
        const DateTime today = Clock::LocalNow();
        const std::string base =
            fmt::format("{}{}_{}_{}", SaveErrorPath, UniqueID::Create(), today.Month(), today.Day());
        const std::string screenshot = Application::I().CaptureScreenPng();
        // Paths in errors and stacks would name the player: the data and home folders are written as <data> and ~.
        const std::string text = WithoutFolders(ReportText(logString, stackTrace), m_privateFolders);
        if (!screenshot.empty())
            WriteFileAtomic(base + ".png", screenshot);
        WriteFileAtomic(base + ".txt", ByteOrderMark + text);
        SocketSend(text, Bytes(screenshot.begin(), screenshot.end()), extraData);
    } catch (const std::exception& error) {
        // Logged as an error, a full disk would start a new report in every frame.
        Log::Warning("cannot make a bug report: {}", error.what());
    }
}

void BugReporter::SocketSend(const std::string& errorInfo, const Bytes& imageBytes,
                             const std::optional<Bytes>& extraData)
{
    std::vector<std::pair<ErrorInfoType, Bytes>> sections;
    sections.emplace_back(ErrorInfoType::ErrorLog, Bytes(errorInfo.begin(), errorInfo.end()));
    sections.emplace_back(ErrorInfoType::Img, imageBytes);
    if (GameSaveData* run = GameSaveData::GetData())
        sections.emplace_back(ErrorInfoType::GameSaveData, SaveFiles::Encode(*run));
    if (extraData)
        sections.emplace_back(ErrorInfoType::Binary, *extraData);

    WriteBuffer payload;
    payload.Write(std::string(GameVersion::BuildVer));
    payload.Write(SizeOf(sections));
    for (const auto& [type, bytes] : sections) {
        payload.Write(static_cast<int32_t>(type));
        payload.Write(SizeOf(bytes));
        payload.Write(bytes);
    }
    m_sender.Send(Settings::I().reportServers, payload.Data());
}

} // namespace Velmora

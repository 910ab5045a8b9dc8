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
#include <regex>

namespace Velmora {

namespace {

namespace fs = std::filesystem;

constexpr int KeptEntries = 16;
constexpr const char* FolderName = "Error"; // inside the data folder, as SaveErrorPath names it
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

// The files of the folder that reports are written as: a base name of the id, the month and the day, and the image or
// the text.
bool IsReportName(const std::string& name)
{
    static const std::regex form(R"(\d+_\d+_\d{1,2}_\d{1,2}\.(png|txt))");
    return std::regex_match(name, form);
}

// Made when it is missing. None when its name is taken by a link or by what is not a folder, which is not used.
std::optional<Folder> ReportFolder()
{
    return Folder::Inside(ClientCfg::PERSISTENT_PATH(), FolderName);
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
    try {
        std::error_code missing;
        if (!fs::exists(fs::symlink_status(SaveErrorPath, missing)))
            return;
        const std::optional<Folder> folder = ReportFolder();
        if (!folder)
            return;
        folder->RemoveStaleTemporaries();
        // Only the reports: other files that someone put here are theirs.
        std::vector<Folder::File> reports = folder->Files();
        std::erase_if(reports, [](const Folder::File& file) { return !IsReportName(file.name); });
        std::sort(reports.begin(), reports.end(), [](const Folder::File& a, const Folder::File& b) {
            return std::tie(a.modifiedSeconds, a.modifiedNanoseconds, a.name) <
                   std::tie(b.modifiedSeconds, b.modifiedNanoseconds, b.name);
        });
        for (int i = 0; i < SizeOf(reports) - KeptEntries; ++i)
            folder->Remove(reports[i].name);
    } catch (const std::exception& error) {
        // Pruning must not stop the start-up.
        Log::Warning("cannot remove the old bug reports: {}", error.what());
    }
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
        const std::optional<Folder> folder = ReportFolder();
        if (!folder)
            co_return;
        const DateTime today = Clock::LocalNow();
        const std::string base = fmt::format("{}_{}_{}", UniqueID::Create(), today.Month(), today.Day());
        const std::string screenshot = Application::I().CaptureScreenPng();
        // Paths in errors and stacks would name the player: the data and home folders are written as <data> and ~.
        const std::string text = WithoutFolders(ReportText(logString, stackTrace), m_privateFolders);
        if (!screenshot.empty())
            folder->Write(base + ".png", screenshot);
        folder->Write(base + ".txt", ByteOrderMark + text);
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

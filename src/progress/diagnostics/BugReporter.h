#pragma once

#include "base/Files.h"
#include "online/net/ReportSender.h"
#include "shell/Prelude.h"

namespace Velmora {

// Turns each logged error into a screenshot and a text in the data folder's "Error" folder, and sends both, with the
// run save, to the report servers of the settings.
class BugReporter final : public Behaviour {
public:
    // The sections of a report as it is sent.
    enum class ErrorInfoType : int32_t {
        ErrorLog = 0,
        Img = 1,
        GameSaveData = 2,
        Binary = 3,
    };

    // Folders that a report writes as a stand-in, with the stand-in.
    using Folders = std::vector<std::pair<std::string, std::string>>;

    // How long quitting lets the reports go on being sent.
    static constexpr std::chrono::seconds QuitSendLimit{3};

    // Reports an anomaly at the end of this frame, without logging it. Does nothing in a scene without a reporter.
    static void FrameEndToReport(const std::string& logString, const std::string& stackTrace = {},
                                 std::optional<Bytes> extraData = {});
    // For quitting, once the game is saved: gives the reports that are being sent QuitSendLimit to get through, and
    // returns when they have or are dropped. A dropped report stays in the folder, as it would without a server.
    static void FinishSending();

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    void ClearPreviousLog();
    void OnLogged(const LogEntry& entry);
    Routine SaveAndSendError(std::string logString, std::string stackTrace, std::optional<Bytes> extraData);
    void SocketSend(const std::string& errorInfo, const Bytes& imageBytes, const std::optional<Bytes>& extraData);

    std::string LastErrorLog;
    std::string SaveErrorPath;
    Folders m_privateFolders;
    int m_listener = 0;
    Online::ReportSender m_sender;
};

} // namespace Velmora

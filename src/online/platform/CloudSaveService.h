#pragma once

#include "base/DateTime.h"
#include "online/net/Download.h"
#include "online/platform/Result.h"

#include <vector>

namespace Online {

// What the platform knows about one stored save.
struct CloudSaveEntry {
    std::string name;
    std::string summary;
    Base::DateTime modifiedAt; // UTC, so that entries from different zones compare
    double playedTime = 0;
    int32_t progressValue = 0;
    std::string fileUrl; // filled in by List
};

// Keeps the current user's save files.
class CloudSaveService {
public:
    virtual ~CloudSaveService() = default;

    // Stores the file, as it is at the time of the call, in place of the entry of the same name.
    virtual void Upload(const CloudSaveEntry& entry, const std::string& gameFilePath, Reply<> reply) = 0;
    virtual void List(Reply<std::vector<CloudSaveEntry>> reply) = 0;
    // Fetches the file of a listed entry in full, blocking until it is there. Throws when it cannot be had: TooLarge
    // when it is longer than MaxDownloadBytes.
    virtual std::vector<uint8_t> Fetch(const CloudSaveEntry& entry, std::chrono::milliseconds timeLimit)
    {
        return Download(entry.fileUrl, timeLimit);
    }
};

} // namespace Online

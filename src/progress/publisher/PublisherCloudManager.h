#pragma once

#include "framework/core/SingletonObj.h"
#include "online/platform/CloudSaveService.h"
#include "shell/Prelude.h"

namespace Velmora {

class PublisherCloudData;

// Takes an account's progress to storage and back. A save always writes the local bundle and then uploads it; a login
// takes the later of the two copies. Both carry the time of their save, and that time never runs backwards, so a lost
// upload or a wrong clock costs nothing.
class PublisherCloudManager final : public SingletonObj<PublisherCloudManager> {
public:
    using SaveCallback = std::function<void(bool uploaded)>;

    // The logged-in user's bundle file.
    static std::string path();

    // `res`, which may be empty, runs exactly once. It gets false at once when this user's records are not installed or
    // the file cannot be written. Saves made during an upload share one further upload.
    void Save(SaveCallback res);
    // Whether an upload is under way.
    bool IsSaving() const { return saving; }

    // Finds the user's latest bundle, or none for a new account, and hands it to `res` in a later frame. When the cloud
    // cannot be reached `onFail` runs instead, since it may hold a later save that playing on would replace.
    void LoadCloudData(std::function<void(PublisherCloudData*)> res, std::function<void()> onFail);
    // Makes the bundle's records the current ones, or without a bundle those of the single files, and applies their
    // settings. From here on Save is allowed.
    void InstallRecords(PublisherCloudData* bundle);
    // For the log-out: refuses saves again, drops the queued upload and forgets the run save.
    void UninstallRecords();

private:
    struct Upload {
        Online::CloudSaveEntry entry;
        std::vector<SaveCallback> callbacks;
    };

    // Starts the queued upload.
    void SaveCloudData();
    Ref<PublisherCloudData> ChooseBundle(const std::vector<Online::CloudSaveEntry>& entries);

    Ref<PublisherCloudData> CloudData; // built by the last save
    bool saving = false;
    std::optional<Upload> m_queued;
    std::string m_recordsOwner; // the user whose records are installed
    DateTime m_lastStamp;       // of the latest copy seen or written (UTC)
};

} // namespace Velmora

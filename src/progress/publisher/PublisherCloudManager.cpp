/*
 * Keeps a user's bundle in a local file and a cloud entry that carry the same time. Save writes
 * the file and queues an upload; uploads run one at a time, and the end of one starts the next.
 * LoadCloudData lists the cloud's entries and has ChooseBundle pick a copy and fit it to the
 * present tables; InstallRecords makes the result current and opens Save for that user, until
 * UninstallRecords closes it. The shared state is m_recordsOwner, which Save checks against the
 * current user, and m_lastStamp, the floor for the next save's time.
 */
#include "progress/publisher/PublisherCloudManager.h"

#include "app/Settings.h"
#include "base/Clock.h"
#include "base/Files.h"
#include "progress/achievements/AchievementManager.h"
#include "progress/publisher/PublisherCloudData.h"
#include "progress/publisher/PublisherLogInCheck.h"
#include "progress/publisher/PublisherModleMgr.h"
#include "progress/saves/GameDataManager.h"
#include "progress/saves/GameSaveManager.h"
#include "progress/saves/SaveFiles.h"

namespace Velmora {

namespace {

using Online::CloudSaveEntry;

constexpr const char* EntryName = "存档0";

CloudSaveEntry EntryFor(const GameSaveData* run, DateTime stamp)
{
    CloudSaveEntry entry;
    entry.name = EntryName;
    entry.summary = run ? fmt::format("当前关卡{0},细胞数量{1}", run->LevelCount, run->Cell) : "无";
    entry.modifiedAt = stamp;
    entry.playedTime = 60000;
    entry.progressValue = 100;
    return entry;
}

// Each callback is guarded by itself, so one that throws does not keep the rest from their answer.
void Tell(const std::vector<PublisherCloudManager::SaveCallback>& callbacks, bool uploaded)
{
    for (const PublisherCloudManager::SaveCallback& callback : callbacks)
        if (callback)
            Guarded("save callback", [&] { callback(uploaded); });
}

// One of the two places that a bundle can come from.
struct Copy {
    Bytes bytes;
    Ref<PublisherCloudData> bundle; // none when it is damaged
};

// The bytes stay beside the decoded bundle, because later steps may still have to set them aside.
// A bundle without a run is valid, but one without game data or achievements counts as damaged. If
// SetAside throws, the exception leaves this function and the load fails, so no later save can
// replace bytes that were not kept.
Copy Open(Bytes bytes)
{
    Copy copy{std::move(bytes), nullptr};
    try {
        const Ref<PublisherCloudData> bundle = SaveFiles::Decode<PublisherCloudData>(copy.bytes);
        if (!bundle->GameData || !bundle->AchievementData)
            Fail("the game data or the achievements are missing");
        copy.bundle = bundle;
    } catch (const std::exception& error) {
        SaveFiles::SetAside(PublisherCloudManager::path(), copy.bytes, error.what());
    }
    return copy;
}

Bytes Fetch(const CloudSaveEntry& entry)
{
    // The setting is in seconds: 2.5 gives 2500 milliseconds.
    const std::chrono::milliseconds limit(ToInt(Settings::I().timeLimit * 1000));
    return PublisherModleMgr::Platform().CloudSaves().Fetch(entry, limit);
}

// A copy too large to be fetched never will be, so it counts as damaged; its bytes cannot be kept.
Copy Download(const CloudSaveEntry& entry)
{
    Bytes bytes;
    try {
        // Only TooLarge is dealt with here. Other exceptions pass through ChooseBundle to
        // LoadCloudData, which calls onFail rather than go on with a local copy that may be the
        // older.
        bytes = Fetch(entry);
    } catch (const Online::TooLarge& error) {
        Log::Warning("the cloud save \"{}\" is ignored, as it is too large: {}", entry.name, error.what());
        return {};
    }
    Copy copy = Open(std::move(bytes));
    Log::Info("从网上下载的云存档 url = {0},字节{1} data {2}", entry.fileUrl, copy.bytes.empty(), !copy.bundle);
    return copy;
}

// Fits a bundle to the present tables, giving up no more than the parts that do not fit.
void Reconcile(const Copy& copy)
{
    PublisherCloudData& bundle = *copy.bundle;
    // In both cases SetAside comes before the bundle is altered for good: if it throws, the load
    // ends with nothing given up.
    if (bundle.AchievementData->DroppedStat())
        SaveFiles::SetAside(PublisherCloudManager::path(), copy.bytes, "a statistic is of an unknown type");
    if (const auto defect = bundle.GameSaveData ? bundle.GameSaveData->FindDefect() : std::nullopt) {
        SaveFiles::SetAside(PublisherCloudManager::path(), copy.bytes, *defect);
        bundle.GameSaveData = nullptr;
    }
    bundle.AchievementData->Reconcile();
}

// The result points into `entries` and lives no longer than that list. It is null when no entry
// has the name and a usable time; of several, the last listed is taken.
const CloudSaveEntry* FindEntry(const std::vector<CloudSaveEntry>& entries)
{
    const CloudSaveEntry* found = nullptr;
    for (const CloudSaveEntry& entry : entries) {
        if (!entry.modifiedAt.IsInCalendar()) {
            Log::Warning("the cloud save \"{}\" is ignored: its time, {} ticks, lies outside the calendar", entry.name,
                         entry.modifiedAt.Ticks);
            continue;
        }
        Log::Info("存档名称 {0} 游玩时间{1} {2}  {3}", entry.name, entry.playedTime,
                  Clock::ToLocal(entry.modifiedAt).ToString(), entry.fileUrl);
        if (entry.name == EntryName)
            found = &entry;
    }
    Log::Info(" 云存档是否为空 {0} ", !found);
    return found;
}

// A cloud copy of unknown age is never chosen, but the next save replaces it, and it may hold another install's later
// progress: its bytes are kept first. Throws when they cannot be kept.
void SetAsideUndated(const std::vector<CloudSaveEntry>& entries)
{
    for (const CloudSaveEntry& entry : entries) {
        if (entry.name != EntryName || entry.modifiedAt.IsInCalendar())
            continue;
        Bytes bytes;
        try {
            bytes = Fetch(entry);
        } catch (const std::exception& error) {
            Log::Warning("the cloud save \"{}\" of unknown age is not kept: {}", entry.name, error.what());
            continue;
        }
        SaveFiles::SetAside(
            PublisherCloudManager::path(), bytes,
            fmt::format("the cloud save's time, {} ticks, lies outside the calendar", entry.modifiedAt.Ticks));
    }
}

} // namespace

std::string PublisherCloudManager::path()
{
    return SaveFiles::PathOf("_clouddata");
}

void PublisherCloudManager::Save(SaveCallback res)
{
    // The empty owner needs its own test: after a log-out the current id is empty too, and the two
    // would match.
    if (m_recordsOwner.empty() || m_recordsOwner != PublisherLogInCheck::CurPublisherID)
        return Tell({res}, false);

    CloudData = Make<PublisherCloudData>();
    CloudData->GameSaveData = GameSaveData::GetData();
    CloudData->GameData = GameData::I();
    CloudData->AchievementData = AchievementManager::I().Data();

    // Whole seconds, because not every file system keeps more. At the calendar's end time stands still.
    const DateTime stamp =
        DateTime::FromUnixSeconds(std::clamp(std::max(Clock::UtcNow().UnixSeconds(), m_lastStamp.UnixSeconds() + 1),
                                             DateTime::MinUnixSeconds, DateTime::MaxUnixSeconds));
    // With a last stamp of second 1000 and a clock that reads 990, the stamp is 1001, so this save
    // still counts as later than the one before.
    if (!Guarded("saving", [&] { SaveFiles::WriteStamped(path(), SaveFiles::Encode(*CloudData), stamp); }))
        return Tell({res}, false);
    // Moved on only once the file is written. The upload is queued after that too, so a failed
    // write never reaches the cloud.
    m_lastStamp = stamp;

    // While save A uploads, saves B and C share this slot: C's entry replaces B's, and both
    // callbacks wait for the one upload.
    Upload& upload = m_queued ? *m_queued : m_queued.emplace();
    upload.entry = EntryFor(CloudData->GameSaveData, stamp);
    upload.callbacks.push_back(std::move(res));
    if (!saving)
        SaveCloudData();
}

void PublisherCloudManager::SaveCloudData()
{
    // Needs a queued upload, as the optional is dereferenced unchecked. Taking it out frees the
    // slot for saves made during this upload.
    Upload upload = *std::exchange(m_queued, std::nullopt);
    auto finish = [this, callbacks = std::move(upload.callbacks)](const Online::Result<>& result) {
        if (result.error)
            Log::Warning("the save was not uploaded: {}", result.error->description);
        // `saving` is still true here, so a callback that calls Save only fills the queue. The
        // check below then starts that upload, and two never overlap.
        Tell(callbacks, !result.error);
        saving = false;
        if (m_queued)
            SaveCloudData();
    };
    // Set before the call: if Upload answered at once, setting it afterwards would leave `saving`
    // true with nothing under way.
    saving = true;
    PublisherModleMgr::Platform().CloudSaves().Upload(upload.entry, path(), std::move(finish));
}

void PublisherCloudManager::LoadCloudData(std::function<void(PublisherCloudData*)> res, std::function<void()> onFail)
{
    auto onListed = [this, user = PublisherLogInCheck::CurPublisherID, res = std::move(res),
                     onFail = std::move(onFail)](const Online::Result<std::vector<CloudSaveEntry>>& listing) {
        Ref<PublisherCloudData> bundle;
        try {
            if (listing.error)
                Fail("{}", listing.error->description);
            // The listing belongs to the user who asked for it, while path() follows the current
            // one. Mixing them would compare one user's cloud entry with another's file.
            if (user != PublisherLogInCheck::CurPublisherID)
                Fail("the user has changed");
            bundle = ChooseBundle(listing.value);
        } catch (const std::exception& error) {
            Log::Warning("cannot load the save: {}", error.what());
            return onFail();
        }
        // A `res` that throws also ends as a failed load. onFail is called unchecked and must not
        // be empty; the bundle is held here only until this callback returns, so `res` has to take
        // its own Ref to keep it.
        if (!Guarded("installing the save", [&] { res(bundle); }))
            onFail();
    };
    PublisherModleMgr::Platform().CloudSaves().List(std::move(onListed));
}

Ref<PublisherCloudData> PublisherCloudManager::ChooseBundle(const std::vector<CloudSaveEntry>& entries)
{
    const CloudSaveEntry* entry = FindEntry(entries);
    SetAsideUndated(entries);

    // The local copy is read even when it is the older one, so that the next save cannot overwrite its damage unseen.
    Copy chosen;
    std::optional<DateTime> localStamp; // none also when its time is not one
    if (std::optional<Bytes> local = FileExists(path()) ? SaveFiles::Read(path()) : std::nullopt) {
        localStamp = SaveFiles::StampOf(path());
        chosen = Open(std::move(*local));
    }
    // A local copy of unknown age counts as the older, and is kept aside when the cloud's replaces it. One whose file
    // may not have been able to hold its time may be the later: it is taken, and the cloud's kept aside.
    if (entry && (!chosen.bundle || !localStamp || entry->modifiedAt > *localStamp)) {
        // Reached when the cloud's time is later, say 12:00:05 against 12:00:00, or when the local
        // copy is missing, damaged or undated. Equal times keep the local copy and save the
        // download.
        const bool orderUnknown =
            chosen.bundle && localStamp && SaveFiles::MayHaveLostItsTime(path(), entry->modifiedAt);
        // If the download is unusable neither branch runs, and `chosen` stays the local copy, if
        // there is a readable one.
        if (Copy downloaded = Download(*entry); downloaded.bundle && orderUnknown) {
            // Equal bytes hold nothing that the local copy lacks, so there is nothing to keep
            // aside.
            if (downloaded.bytes != chosen.bytes)
                SaveFiles::SetAside(path(), downloaded.bytes,
                                    fmt::format("the cloud save's time, {}, is one that this disk cannot hold, so it "
                                                "may be older than the local copy, which is taken",
                                                entry->modifiedAt.ToString()));
        } else if (downloaded.bundle) {
            if (chosen.bundle && !localStamp)
                SaveFiles::SetAside(path(), chosen.bytes, "the file's time lies outside the calendar");
            chosen = std::move(downloaded);
        }
    }

    if (chosen.bundle)
        Reconcile(chosen);
    const DateTime local = localStamp.value_or(DateTime());
    // The later time counts even if its copy was damaged or not chosen: with the cloud at second
    // 500 and the file at 400, the next save gets at least 501 and outranks both.
    m_lastStamp = entry ? std::max(entry->modifiedAt, local) : local;
    // None when neither copy could be used, which InstallRecords answers by loading the single
    // files.
    return chosen.bundle;
}

void PublisherCloudManager::InstallRecords(PublisherCloudData* bundle)
{
    // Cleared first and set again last: if a step between throws, Save stays refused and cannot
    // write a half-installed mix of records over the stored bundle.
    m_recordsOwner.clear();
    if (bundle) {
        Log::Info("找到了云存档使用云存档");
        GameSaveData::SetData(bundle->GameSaveData);
        GameData::SetData(*bundle->GameData);
        AchievementManager::I().SetData(bundle->AchievementData);
        GameDataManager::I().ApplySettings();
    } else {
        Log::Info("没有找到云存档，本地读取或者创建");
        GameDataManager::I().Load();
        AchievementManager::I().LoadData();
        GameSaveManager::I().Load();
    }
    m_recordsOwner = PublisherLogInCheck::CurPublisherID;
}

void PublisherCloudManager::UninstallRecords()
{
    m_recordsOwner.clear();
    GameSaveData::SetData(nullptr);
    // Only the waiting upload is dropped; one under way still finishes and answers its own
    // callbacks. The slot is emptied before the callbacks run, and a Save from one of them is
    // refused because the owner is already cleared.
    if (const std::optional<Upload> dropped = std::exchange(m_queued, std::nullopt))
        Tell(dropped->callbacks, false);
}

} // namespace Velmora

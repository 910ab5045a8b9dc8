/*
 * Drives the cloud save manager through simulated launches, saves, log-ins and faults, and checks
 * which of two copies of the records survives: the bundle file on the disk or the entry in a local
 * backend. Load() plays a launch and installs what it finds. Save() changes the progress, saves
 * and lets the test clock run until the outcome is reported. The two copies are ranked by their
 * time stamps, so most tests push one stamp ahead, fail an upload or damage one side, then load
 * again and read the progress. A save is refused until a Load() has succeeded for the logged-in
 * user, so tests begin with one.
 */
#include "ProgressTest.h"
#include "base/Clock.h"
#include "base/Files.h"
#include "base/ScopeExit.h"
#include "data/rows/LevelRows.h"
#include "data/rows/LootRows.h"
#include "data/rows/NodeRows.h"
#include "engine/app/Application.h"
#include "progress/achievements/AchievementManager.h"
#include "progress/publisher/PublisherCloudData.h"
#include "progress/publisher/PublisherCloudManager.h"
#include "progress/publisher/PublisherLogInCheck.h"
#include "progress/saves/GameSaveManager.h"
#include "progress/saves/SaveFiles.h"
#include "shell/startup/GameEntry.h"
#include "support/ExpectedErrors.h"
#include "support/Restore.h"
#include "support/TempFolder.h"

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <csignal>
#include <filesystem>
#include <limits>
#include <optional>

namespace Velmora {
namespace {

using Online::Call;
using Online::Fault;
using testing::ElementsAre;
using Testing::ExpectedErrors;

// Progress is stood in for by one number: the last unlocked organ.
class CloudSaveTest : public ProgressTest {
protected:
    // Each test starts logged in but with no records installed, so a save before the first Load()
    // is refused.
    CloudSaveTest() { LogIn("ann"); }

    static std::string Path() { return PublisherCloudManager::path(); }
    // Zero means that no organ is unlocked, which is also what blank records give. Tests therefore
    // save progress from 1 upwards.
    static int32_t Progress() { return GameData::I().OrganUnlocked.empty() ? 0 : GameData::I().OrganUnlocked.back(); }

    // What a new launch does after the admission.
    bool Load()
    {
        // Dropping the installed records and putting blank ones in their place means that any
        // progress seen afterwards came from the loaded bundle, not from what the last launch left
        // in memory.
        cloud.UninstallRecords();
        GameData::SetData(*Make<GameData>());
        std::vector<bool> outcomes;
        cloud.LoadCloudData(
            [&](PublisherCloudData* bundle) {
                cloud.InstallRecords(bundle);
                outcomes.push_back(true);
            },
            [&] { outcomes.push_back(false); });
        // Long enough for a hung request to be given up and reported as failed. The tests that use
        // Fault::Hang() rely on this.
        Pass(11);
        // Exactly one of the two callbacks must have run, once. With none, at(0) throws instead of
        // returning a made-up outcome.
        EXPECT_EQ(outcomes.size(), 1U);
        return outcomes.at(0);
    }

    // Only begins the save: time does not move here, so a test can look at the state while the
    // upload is still under way. Each outcome is added to results when it is reported.
    void StartSave(int32_t progress)
    {
        GameData::I().UnlockOrgan(progress);
        cloud.Save([this](bool uploaded) { results.push_back(uploaded); });
    }

    // The fault is set on every call, so the default argument also clears the one left by an
    // earlier Save(). Without that, a failed upload would make the later ones fail too.
    void Save(int32_t progress, const Fault& upload = {})
    {
        Backend().SetFault(Call::UploadSave, upload);
        StartSave(progress);
        Pass(11);
    }

    struct Stored {
        Online::CloudSaveEntry entry;
        Bytes bytes;
    };
    // Reads the backend directly, past the manager under test. The user must already have a save
    // there, as at(0) throws on an empty list.
    static Stored Cloud()
    {
        Online::LocalBackend& backend = Backend().Backend();
        const auto save = backend.Saves(PublisherLogInCheck::CurPublisherID).at(0);
        return {save.entry, backend.SaveBytes(PublisherLogInCheck::CurPublisherID, save, Online::MaxDownloadBytes)};
    }

    // Stands in for another install's upload: the bytes are replaced and the stamp is moved on
    // from its present value, while the entry's other fields stay. A test reaches an exact time T
    // by passing T minus the present stamp.
    static void OverwriteCloud(const Bytes& bytes, TimeSpan later)
    {
        Online::CloudSaveEntry entry = Cloud().entry;
        entry.modifiedAt = entry.modifiedAt + later;
        Backend().Backend().PutSave(PublisherLogInCheck::CurPublisherID, entry, bytes);
    }

    // Makes a run that loads without complaint, so a test can spoil one field and know that this
    // field is the cause. The returned run is the one given to SetData, and edits made to it
    // afterwards must reach the next save.
    static GameSaveData& StartRun()
    {
        const Ref<GameSaveData> run = Make<GameSaveData>();
        run->CharacterID = run->LevelID = 1;
        run->LevelCount = 2; // the last level of the chain
        run->Cell = 40;
        run->PlayerGameData.emplace();
        run->Drand = run->BattleDrand = DRandom(1);
        run->BrainDatas = {Make<SkillNodeSaveData>()};
        run->BrainDatas[0]->ID = 1;
        GameSaveData::SetData(run);
        return *run;
    }

    PublisherCloudManager& cloud = PublisherCloudManager::I();
    // Upload outcomes in the order in which they are reported, which can differ from the order of
    // the saves. They add up over a whole test unless it clears them.
    std::vector<bool> results;
};

// Covers the whole round trip. Removing the local file before the second Load() leaves the cloud
// as the only source, as on a device that has never held these records.
TEST_F(CloudSaveTest, AnotherInstallGetsTheRunAndAppliesTheSettings)
{
    ASSERT_TRUE(Load());
    StartRun();
    GameData::I().GameFps = GameFps::FPS120;
    Save(1);
    EXPECT_THAT(results, ElementsAre(true));
    // The summary is built from the run: the 2 is its LevelCount and the 40 its Cell.
    EXPECT_EQ(Cloud().entry.summary, "当前关卡2,细胞数量40");
    // Both copies carry the same stamp after a successful save. Were the upload stamped apart from
    // the file, one copy would look later than the other without holding anything newer.
    EXPECT_EQ(Cloud().entry.modifiedAt, SaveFiles::StampOf(Path()));

    std::filesystem::remove(Path());
    ASSERT_TRUE(Load());
    EXPECT_EQ(Progress(), 1);
    EXPECT_EQ(Require(GameSaveData::GetData()).Cell, 40);
    EXPECT_EQ(Application::I().targetFrameRate, 120);
}

// Three saves, three cases: before any load (false), with ann's records installed (true), and as
// bob while ann's are still installed (false). Bob then loads 0 and ann still has 2, so the 3
// reached neither account.
TEST_F(CloudSaveTest, NothingIsSavedUnlessThisUsersRecordsAreInstalled)
{
    Save(1);
    EXPECT_FALSE(FileExists(Path()));
    ASSERT_TRUE(Load());
    Save(2);

    LogIn("bob");
    Save(3);
    EXPECT_THAT(results, ElementsAre(false, true, false));
    ASSERT_TRUE(Load());
    EXPECT_EQ(Progress(), 0);

    LogIn("ann");
    ASSERT_TRUE(Load());
    EXPECT_EQ(Progress(), 2);
}

// The local file is written whatever becomes of the upload. After a failed or hung one the cloud
// holds older progress, and the next Load() must still pick the later local copy: 1, 2, 3 and 4 in
// turn.
TEST_F(CloudSaveTest, AFailedOrHungUploadLosesNothing)
{
    ASSERT_TRUE(Load());
    int32_t progress = 0;
    for (const Fault& fault : {Fault::Fail(), Fault(), Fault::Hang(), Fault::Fail()}) {
        Save(++progress, fault);
        ASSERT_TRUE(Load());
        EXPECT_EQ(Progress(), progress);
    }
    EXPECT_THAT(results, ElementsAre(false, true, false, false));
}

// Time is not moved on after OnQuit(), so it must finish the upload itself. If it only started
// one, the backend would have no save to list here.
TEST_F(CloudSaveTest, QuittingSavesAndWaitsForTheUploadToBeReported)
{
    ASSERT_TRUE(Load());
    GameData::I().UnlockOrgan(7);
    std::string log;
    {
        const Testing::LogListener listener([&](const LogEntry& entry) { log += entry.message + "\n"; });
        Make<GameEntry>()->OnQuit();
    }
    EXPECT_THAT(log, testing::HasSubstr("All data saved"));
    ASSERT_EQ(Backend().Backend().Saves(PublisherLogInCheck::CurPublisherID).size(), 1U);
    EXPECT_EQ(Cloud().bytes, ReadFile(Path()));
}

// The cloud copy is put 30 days ahead of the test's clock, and its older progress 1 replaces 2.
// The next save must then get a stamp beyond that one, not the clock's own time. Otherwise the
// failed upload of 3 would be followed by a load that brings 1 back.
TEST_F(CloudSaveTest, ALaterCloudCopyWinsAndASlowClockCannotFallBehindIt)
{
    ASSERT_TRUE(Load());
    Save(1);
    const Bytes elsewhere = ReadFile(Path());
    Save(2);
    OverwriteCloud(elsewhere, TimeSpan::FromDays(30));
    ASSERT_TRUE(Load());
    EXPECT_EQ(Progress(), 1);

    Save(3, Fault::Fail());
    ASSERT_TRUE(Load());
    EXPECT_EQ(Progress(), 3);
}

// While one upload runs, later saves go to the disk at once and wait together for a single second
// upload, which carries the newest state.
TEST_F(CloudSaveTest, SavesDuringAnUploadAreWrittenAtOnceAndShareOneMoreUpload)
{
    ASSERT_TRUE(Load());
    // With a lag of 2, the upload of the first save ends within Pass(3). The shared one starts
    // after it and ends in the Pass(2) that follows, reporting the saves of 2 and 3 together.
    Backend().SetFault(Call::UploadSave, Fault::Lag(2));
    for (const int32_t progress : {1, 2, 3})
        StartSave(progress);
    EXPECT_EQ(SaveFiles::Decode<PublisherCloudData>(ReadFile(Path()))->GameData->OrganUnlocked.back(), 3);
    Pass(3);
    EXPECT_THAT(results, ElementsAre(true));
    Pass(2);
    EXPECT_THAT(results, ElementsAre(true, true, true));
    EXPECT_EQ(Cloud().bytes, ReadFile(Path()));

    results.clear();
    StartSave(4);
    StartSave(5);
    // The upload of 4 is already running and completes with true. The save of 5 is still queued,
    // so it is reported false, and first. Its progress is not lost, because the file already holds
    // it.
    cloud.UninstallRecords();
    Pass(5);
    EXPECT_THAT(results, ElementsAre(false, true)) << "the log-out drops the queued upload";
    ASSERT_TRUE(Load());
    EXPECT_EQ(Progress(), 5);
}

// The local write comes first and decides: when it fails, the save is reported false, the old file
// stays whole and the cloud keeps the same bytes as before.
TEST_F(CloudSaveTest, AFailedWriteLeavesBothCopies)
{
    ASSERT_TRUE(Load());
    Save(1);
    const Bytes before = ReadFile(Path());
    {
        // A file that cannot grow past a few bytes, as on a full disk.
        rlimit limit{};
        ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &limit), 0);
        // Only the soft limit is lowered. The hard one stays, as an unprivileged process could not
        // raise it again afterwards.
        const rlimit small{16, limit.rlim_max};
        // By default SIGXFSZ ends the process when a write passes the limit. Ignored, it lets the
        // write fail with an error that the save can handle.
        const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
        ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
        // The limit holds for the whole process, so it must be lifted before anything else writes
        // a file. The limit goes back before the handler, so no write meets the small limit with
        // the deadly default action in place.
        const ScopeExit restore([&] {
            setrlimit(RLIMIT_FSIZE, &limit);
            std::signal(SIGXFSZ, oldHandler);
        });
        const ExpectedErrors expected("File too large");
        Save(2);
    }
    EXPECT_THAT(results, ElementsAre(true, false));
    EXPECT_EQ(ReadFile(Path()), before);
    EXPECT_EQ(Cloud().bytes, before);
}

// A login that cannot learn what the cloud holds must not go on with the older local copy, since a
// save from there would overwrite the later one. It fails, installs nothing and leaves both copies
// as they were.
TEST_F(CloudSaveTest, WithoutTheListingOrTheDownloadTheLoginFailsAndChangesNothing)
{
    ASSERT_TRUE(Load());
    Save(1);
    // The cloud's copy is the later one, so the login has to fetch it.
    OverwriteCloud(Cloud().bytes, TimeSpan::FromHours(1));
    const Bytes before = ReadFile(Path());
    // Each entry turns one fault on or off, so the loop can undo it before trying the next: a
    // failed listing, a hung listing and a failed download.
    const std::function<void(bool)> faults[] = {
        [](bool on) { Backend().SetFault(Call::ListSaves, on ? Fault::Fail() : Fault()); },
        [](bool on) { Backend().SetFault(Call::ListSaves, on ? Fault::Hang() : Fault()); },
        [](bool on) { Backend().SetDownloadsFail(on); },
    };
    for (const auto& fault : faults) {
        fault(true);
        EXPECT_FALSE(Load());
        EXPECT_EQ(Progress(), 0) << "nothing is installed";
        // Save() clears the upload fault, so this false comes from the missing records and not
        // from the backend.
        Save(2);
        EXPECT_EQ(ReadFile(Path()), before);
        EXPECT_EQ(Cloud().bytes, before);
        // Failing to reach the cloud says nothing about the local file, so it must not be set
        // aside as damaged.
        EXPECT_FALSE(FileExists(Path() + ".damaged1"));
        fault(false);
    }
    EXPECT_THAT(results, ElementsAre(true, false, false, false));
    ASSERT_TRUE(Load());
    EXPECT_EQ(Progress(), 1);
}

// Links wait under fixed names beside the bundle, each leading to a file outside the data folder.
// A save that opened one of those names for writing would follow the link and overwrite that file.
TEST_F(CloudSaveTest, ASaveGoesThroughNoLinkPlantedInTheDataFolder)
{
    const Testing::TempFolder elsewhere;
    const std::string outside = elsewhere / "outside";
    WriteFileAtomic(outside, "untouched");
    ASSERT_TRUE(Load());
    Save(1);
    // The names that saves once wrote through.
    for (const char* planted : {".tmp", ".new", ".new.tmp"})
        std::filesystem::create_symlink(outside, Path() + planted);

    Save(2);
    EXPECT_THAT(results, ElementsAre(true, true));
    EXPECT_EQ(ReadTextFile(outside), "untouched");
    EXPECT_EQ(Cloud().entry.modifiedAt, SaveFiles::StampOf(Path()));
    EXPECT_EQ(ReadFile(Path()), Cloud().bytes);
    ASSERT_TRUE(Load());
    EXPECT_EQ(Progress(), 2);
}

// Checks that the length is judged before the file is read, both for a plain file and for a link
// to one. The file is moved aside by renaming, and the cloud's copy takes its place.
TEST_F(CloudSaveTest, ALocalCopyTooLongForASaveIsMovedAsideUnreadAndTheCloudsIsTaken)
{
    ASSERT_TRUE(Load());
    Save(1);
    const Testing::TempFolder elsewhere;
    // On Linux ru_maxrss is the highest resident size so far, in kilobytes, and it never falls.
    // The difference between two readings is thus how far the load raised the peak.
    const auto peakKilobytes = [] {
        rusage usage{};
        getrusage(RUSAGE_SELF, &usage);
        return usage.ru_maxrss;
    };
    int aside = 0;
    for (const bool linked : {true, false}) {
        // Four times the most that a save may hold, and of no size on the disk.
        const std::string endless = linked ? elsewhere / "endless" : Path();
        std::filesystem::remove(Path());
        WriteFileAtomic(endless, "");
        // Lengthening an empty file this way leaves a hole, so the 256 MiB cost next to no disk
        // space but would fill memory if read.
        ASSERT_EQ(truncate(endless.c_str(), off_t{256} << 20), 0);
        if (linked)
            std::filesystem::create_symlink(endless, Path());
        struct stat placed {};
        // lstat describes the link itself and not its target, so in the linked round the inode to
        // find again is the link's.
        ASSERT_EQ(lstat(Path().c_str(), &placed), 0);

        const ExpectedErrors expected("damaged save");
        const long before = peakKilobytes();
        ASSERT_TRUE(Load());
        // 100 << 10 kilobytes are 100 MiB. Reading the 256 MiB file whole would go well past that.
        EXPECT_LT(peakKilobytes() - before, 100 << 10) << "kilobytes more at the peak";
        EXPECT_EQ(Progress(), 1) << "the cloud's copy";
        struct stat moved {};
        ASSERT_EQ(lstat(fmt::format("{}.damaged{}", Path(), ++aside).c_str(), &moved), 0);
        // A rename within a file system keeps the inode, while a copy would get a new one.
        EXPECT_EQ(moved.st_ino, placed.st_ino) << "moved, not copied";
    }
    // In the linked round only the link was moved. The file it led to keeps its place and its full
    // length.
    EXPECT_EQ(std::filesystem::file_size(elsewhere / "endless"), uintmax_t{256} << 20);
}

// Setting the data folder clears away leftovers, but only regular files named with a dot, eight
// lower-case letters or digits, and .tmp. The others each miss by one point: no middle part, seven
// characters, capitals, or a link under a fitting name.
TEST_F(CloudSaveTest, TheTemporaryOfAWriteThatACrashCutOffIsRemovedAtTheNextStart)
{
    const Testing::TempFolder elsewhere;
    WriteFileAtomic(elsewhere / "outside", "untouched");
    const std::string data = Application::I().DataFolder();
    WriteFileAtomic(Path() + ".x7k2m9q0.tmp", "cut off");
    std::filesystem::create_symlink(elsewhere / "outside", data + "/link.abcdefgh.tmp");
    for (const char* other : {"notes.tmp", "notes.1234567.tmp", "notes.ABCDEFGH.tmp"})
        WriteFileAtomic(data + "/" + other, "someone's");

    Application::I().SetDataFolder(data);
    EXPECT_FALSE(std::filesystem::exists(Path() + ".x7k2m9q0.tmp"));
    for (const char* other : {"link.abcdefgh.tmp", "notes.tmp", "notes.1234567.tmp", "notes.ABCDEFGH.tmp"}) {
        // symlink_status looks at the link itself, so the check does not depend on the file that
        // it leads to.
        EXPECT_TRUE(std::filesystem::exists(std::filesystem::symlink_status(data + "/" + other))) << other;
        std::filesystem::remove(data + "/" + other);
    }
    EXPECT_EQ(ReadTextFile(elsewhere / "outside"), "untouched");
}

// Damage is tried on each side in turn. First the local file loses its last 9 bytes and the
// cloud's copy is used. Then the cloud gets a later bundle with nothing in it, and the local copy
// is used. Both bad copies are kept under the next free number.
TEST_F(CloudSaveTest, ADamagedCopyIsKeptAndTheOtherIsUsed)
{
    ASSERT_TRUE(Load());
    Save(1);
    const ExpectedErrors expected("damaged save");
    const Bytes good = ReadFile(Path());
    const Bytes cut(good.begin(), good.end() - 9);
    // The cut file keeps the stamp of the good one, so it is not passed over merely for being
    // older.
    SaveFiles::WriteStamped(Path(), cut, SaveFiles::StampOf(Path()).value());

    // Names that something else has taken are passed over, and it stays.
    const std::string folderInTheWay = Path() + ".damaged1";
    const std::string pipeInTheWay = Path() + ".damaged2";
    // Set up before the two are created, so they are removed even if an assertion ends the test
    // early. Removing a name that does not exist is no error.
    const ScopeExit tidy([&] {
        std::filesystem::remove(folderInTheWay);
        std::filesystem::remove(pipeInTheWay);
    });
    std::filesystem::create_directory(folderInTheWay);
    // Opening a pipe that nobody writes to would block, so the search for a free name has to get
    // by without opening what it finds.
    ASSERT_EQ(mkfifo(pipeInTheWay.c_str(), S_IRUSR | S_IWUSR), 0);
    ASSERT_TRUE(Load());
    EXPECT_EQ(Progress(), 1);

    Save(2);
    const Bytes hollow = SaveFiles::Encode(*Make<PublisherCloudData>());
    OverwriteCloud(hollow, TimeSpan::FromHours(1));
    ASSERT_TRUE(Load());
    EXPECT_EQ(Progress(), 2);
    EXPECT_TRUE(std::filesystem::is_directory(folderInTheWay));
    EXPECT_TRUE(std::filesystem::is_fifo(pipeInTheWay));
    // With 1 and 2 taken, the cut file becomes .damaged3 and the hollow bundle .damaged4.
    EXPECT_EQ(ReadFile(Path() + ".damaged3"), cut);
    EXPECT_EQ(ReadFile(Path() + ".damaged4"), hollow);
}

// A file cannot be renamed over a folder, so the folder has to make way first. It is moved with
// its contents, and the same save then succeeds without a second try.
TEST_F(CloudSaveTest, AFolderInTheBundlesPlaceIsSetAsideAndSavingGoesOn)
{
    ASSERT_TRUE(Load());
    std::filesystem::create_directory(Path());
    WriteFileAtomic(Path() + "/note", "someone's");
    {
        const ExpectedErrors expected("is in the way");
        Save(1);
    }
    EXPECT_THAT(results, ElementsAre(true));
    EXPECT_EQ(ReadFile(Path()), Cloud().bytes);
    EXPECT_EQ(ReadTextFile(Path() + ".damaged1/note"), "someone's");
    std::filesystem::remove_all(Path() + ".damaged1");
    ASSERT_TRUE(Load());
    EXPECT_EQ(Progress(), 1);
}

// An oversized cloud copy is passed over with a warning at each login, unlike a failed download,
// which makes the login fail. The next save replaces it, so the account does not stay stuck.
TEST_F(CloudSaveTest, ALaterCloudCopyTooLargeToFetchIsIgnored)
{
    ASSERT_TRUE(Load());
    Save(1);
    // The row is changed in the backend's own database. zeroblob lets SQLite make the one byte too
    // many, and the added hour makes this copy the later one, so only its size can rule it out.
    Online::Database(Application::I().DataFolder() + "/backend.sqlite", "")
        .Execute("UPDATE saves SET bytes = zeroblob(?), modified_at = modified_at + ? WHERE user = ?",
                 static_cast<int64_t>(Online::MaxDownloadBytes + 1), TimeSpan::TicksPerHour,
                 PublisherLogInCheck::CurPublisherID);
    int ignored = 0;
    {
        const Testing::LogListener listener([&](const LogEntry& entry) {
            ignored += entry.level == LogLevel::Warning && entry.message.find("too large") != std::string::npos;
        });
        for (int login = 0; login < 2; ++login) {
            ASSERT_TRUE(Load());
            EXPECT_EQ(Progress(), 1) << "the local copy is taken";
        }
    }
    EXPECT_EQ(ignored, 2);

    Save(2);
    EXPECT_EQ(Cloud().bytes, ReadFile(Path()));
}

// ext4 holds file times up to 2446, and only up to 2038 with small inodes. On a disk that holds any time of the
// calendar this passes without a correction to make.
TEST_F(CloudSaveTest, ALocalCopyWhoseDiskCannotHoldItsTimeIsStillTheLater)
{
    // The first load takes the cloud's copy at the last second of the calendar, so the local file
    // must carry that time whether or not the disk can hold it.
    ASSERT_TRUE(Load());
    Save(1);
    const DateTime last = DateTime::FromUnixSeconds(DateTime::MaxUnixSeconds);
    // Adding the difference to the present stamp gives exactly the last second.
    OverwriteCloud(Cloud().bytes, last - Cloud().entry.modifiedAt);
    ASSERT_TRUE(Load());

    // Played on while the upload failed: the cloud keeps the older progress under the same time.
    Save(2, Fault::Fail());
    Save(3, Fault::Fail());
    // No later stamp exists, so the local copy ties with the cloud's. A tie must go to the local
    // copy, or the failed uploads of 2 and 3 would be lost.
    EXPECT_EQ(SaveFiles::StampOf(Path()), last);
    ASSERT_TRUE(Load());
    EXPECT_EQ(Progress(), 3);

    Save(4);
    EXPECT_EQ(Cloud().entry.modifiedAt, last);
    EXPECT_EQ(Cloud().bytes, ReadFile(Path()));
    ASSERT_TRUE(Load());
    EXPECT_EQ(Progress(), 4);

    // Where no true time was kept, as by an older version, which copy is the later is unknown: both are kept.
    Save(5, Fault::Fail());
    // With this file gone, the disk's own file time is all that is left to tell the copy's age.
    std::filesystem::remove(Path() + ".time");
    struct stat status {};
    ASSERT_EQ(stat(Path().c_str(), &status), 0);
    const bool diskHoldsIt = status.st_mtime == last.UnixSeconds();
    // Lives to the end of the test once filled. Declared inside the if, it would end before the
    // Load() that logs the error.
    std::optional<ExpectedErrors> expected;
    if (!diskHoldsIt)
        expected.emplace("this disk cannot hold");
    const Bytes older = Cloud().bytes;
    ASSERT_TRUE(Load());
    EXPECT_EQ(Progress(), 5);
    // Where the disk holds the time, the stamps tie and nothing is set aside. Where it does not,
    // the local 5 is used and the cloud's copy, still at 4, is kept as .damaged1.
    EXPECT_EQ(FileExists(Path() + ".damaged1") ? ReadFile(Path() + ".damaged1") : Bytes(),
              diskHoldsIt ? Bytes() : older);
    EXPECT_FALSE(FileExists(Path() + ".probe"));
}

// A bundle can hold a bad run beside good records. Each defect must cost the run alone, while the
// progress saved with it still loads.
TEST_F(CloudSaveTest, ARunThatDoesNotFitTheTablesIsDroppedAlone)
{
    // These rows let a defect fail for one reason only: node 2 exists but is no brain, endless
    // level 1 exists, and item 6 may be bought 5 times.
    AddRow(tables.CsvSkillNodesDic, 2).node_big_type = SkillBigNodeType::Effector;
    AddRow(tables.CsvEndlessLevelDic, 1);
    tables.CsvBattlePurchaseDic.Edit(6).max = 5;
    const std::function<void(GameSaveData&)> defects[] = {
        [](GameSaveData& run) { run.CharacterID = 99; },
        [](GameSaveData& run) { run.PlayerGameData->Difficulty = Difficulty{99}; },
        [](GameSaveData& run) { run.LevelID = 99; },
        [](GameSaveData& run) { run.LevelCount = 0; },
        [](GameSaveData& run) { run.LevelCount = -1; },
        [](GameSaveData& run) { run.LevelCount = 3; }, // past the chain of two levels
        [](GameSaveData& run) { run.LevelCount = std::numeric_limits<int32_t>::min(); },
        [](GameSaveData& run) {
            // Everything else about this endless run is in order, so the level count alone is at
            // fault. The 100'000 accepted at the end of the test is one less.
            run.EndlessMode = true;
            run.CurEndlessLevelID = 1;
            run.EndlessLevelDrand = DRandom(2);
            run.LevelCount = 100'001;
        },
        [](GameSaveData& run) { run.PurchasedData.Set(99, 1); },
        [](GameSaveData& run) { run.PurchasedData.Set(7, 100'001); },
        [](GameSaveData& run) { run.PurchasedData.Set(6, 6); }, // one more than the shop sells
        [](GameSaveData& run) { run.Cell = -1000; },
        [](GameSaveData& run) { run.Cell = Player::MaxCell + 1; },
        [](GameSaveData& run) { run.Drand.reset(); },
        [](GameSaveData& run) { run.BrainDatas[0]->ID = 99; },
        [](GameSaveData& run) { run.BrainDatas[0]->ID = 2; }, // an organ where the brain was
        [](GameSaveData& run) { run.NodeInventoryDatas = {nullptr}; },
        [](GameSaveData& run) {
            run.DailyChanllenge = true;
            run.DailyChallengeContent.emplace().Buff = 999;
        },
    };
    ASSERT_TRUE(Load());
    int32_t progress = 0;
    // StartRun() gives a fresh sound run each round, so defects do not add up. The progress rises
    // each time too, which shows that this round's bundle was loaded and not an earlier one.
    for (const auto& spoil : defects) {
        const ExpectedErrors expected("damaged save");
        spoil(StartRun());
        Save(++progress);
        ASSERT_TRUE(Load());
        EXPECT_FALSE(GameSaveData::GetData()) << progress;
        EXPECT_EQ(Progress(), progress);
    }

    // An endless run goes on past the chain.
    GameSaveData& endless = StartRun();
    endless.EndlessMode = true;
    endless.CurEndlessLevelID = 1;
    endless.EndlessLevelDrand = DRandom(2);
    endless.LevelCount = 100'000;
    endless.PurchasedData.Set(6, 5);
    endless.Cell = Player::MaxCell;
    endless.StoredCell = -10; // which the game can reach
    Save(++progress);
    ASSERT_TRUE(Load());
    const GameSaveData& kept = Require(GameSaveData::GetData());
    EXPECT_EQ(std::tuple(kept.LevelCount, kept.PurchasedData.At(6), kept.Cell, kept.StoredCell),
              std::tuple(100'000, 5, Player::MaxCell, -10));
}

// The run and the achievements are saved to their own files and no bundle is ever written, so
// Load() has to fall back on those files. They get the same checks, and the bytes of each are kept
// before anything is dropped.
TEST_F(CloudSaveTest, WithoutABundleTheLocalFilesAreFittedToo)
{
    ASSERT_TRUE(Load());
    StartRun().CharacterID = 99;
    GameSaveManager::I().SaveData();
    AchievementManager& achievements = AchievementManager::I();
    achievements.AddDataStatValue(DataStatType::MonsterKilled, 7);
    achievements.Data()->Stats.Add(DataStatType{42}, Make<DataStat>());
    achievements.SaveData(achievements.Data());
    const Bytes run = ReadFile(GameSaveManager::SavePath());
    const Bytes stats = ReadFile(AchievementManager::SavePath());

    const ExpectedErrors expected("damaged save");
    ASSERT_TRUE(Load());
    EXPECT_FALSE(GameSaveData::GetData());
    EXPECT_THAT(achievements.Data()->Stats.Keys(), ElementsAre(DataStatType::MonsterKilled));
    EXPECT_EQ(ReadFile(GameSaveManager::SavePath() + ".damaged1"), run);
    EXPECT_EQ(ReadFile(AchievementManager::SavePath() + ".damaged1"), stats);
}

// The table changes between the save and the load, as when the game is updated: achievement 2 goes
// and 3 comes. The loaded records must follow the table, not the bundle.
TEST_F(CloudSaveTest, AchievementsAreFittedToTheTable)
{
    ASSERT_TRUE(Load());
    AchievementManager& achievements = AchievementManager::I();
    achievements.AddDataStatValue(DataStatType::MonsterKilled, 5000);
    // The unknown type is added between two known ones, which shows that the entries after it are
    // still read.
    achievements.Data()->Stats.Add(DataStatType{42}, Make<DataStat>());
    achievements.AddDataStatValue(DataStatType::LootCell, 3);
    Save(1);
    tables.CsvAchievementDic.Remove(2);
    AddAchievement(3, "Slayer");

    const ExpectedErrors expected("unknown type");
    ASSERT_TRUE(Load());
    EXPECT_THAT(achievements.Data()->Achievements.Keys(), ElementsAre(1, 3));
    EXPECT_THAT(achievements.Data()->Stats.Keys(), ElementsAre(DataStatType::MonsterKilled, DataStatType::LootCell));
    EXPECT_TRUE(achievements.GetAchievement(1)->Finished);
    // Achievement 3 was not in the table when the 5000 were counted. It reads the shared
    // statistic, so the earlier count applies to it as well.
    EXPECT_EQ(achievements.GetAchievement(3)->StatValue(), 5000);
}

// A stamp that is no time cannot be ranked against the local one. It must neither win nor block
// the login, and the bytes under it may be someone's progress, so they are kept once.
TEST_F(CloudSaveTest, ACloudTimeThatIsNoTimeInTheCalendarIsIgnoredButItsBytesAreKept)
{
    ASSERT_TRUE(Load());
    Save(1);
    int32_t progress = 1;
    int warnings = 0;
    int notKept = 0;
    const Testing::LogListener listener([&](const LogEntry& entry) {
        warnings += entry.level == LogLevel::Warning && entry.message.find("outside the calendar") != std::string::npos;
        notKept += entry.level == LogLevel::Warning && entry.message.find("is not kept") != std::string::npos;
    });
    const ExpectedErrors expected("the cloud save's time");
    Online::Database shared(Application::I().DataFolder() + "/backend.sqlite", "");
    // The value is put into the statement as SQL text, because one list has to supply integers,
    // strings, NULL, blobs and reals. Only the user is bound.
    const auto setStamp = [&](const std::string& value) {
        shared.Execute(fmt::format("UPDATE saves SET modified_at = {} WHERE user = ?", value).c_str(),
                       PublisherLogInCheck::CurPublisherID);
    };
    // Integers outside the calendar, and values of the other types that another program may have stored.
    const std::string stamps[] = {std::to_string(std::numeric_limits<int64_t>::max()),
                                  std::to_string(std::numeric_limits<int64_t>::min()),
                                  std::to_string(DateTime::MaxTicks + 1),
                                  "-1",
                                  "'2026-01-02 03:04:05'",
                                  "NULL",
                                  "X'0102'",
                                  "0.5",
                                  "1e300"};
    int damagedCopies = 0;
    for (const std::string& stamp : stamps) {
        // Another install's later progress, under a time that cannot be compared.
        const Bytes local = ReadFile(Path());
        // Taken before the next save replaces the file, so that this copy can be put back later
        // with its own time.
        const DateTime localStamp = SaveFiles::StampOf(Path()).value();
        // Ten ahead of the local progress, so the two copies cannot be mistaken for each other. In
        // the first round the cloud has 11 and the local copy 1.
        Save(progress + 10);
        const Bytes elsewhere = Cloud().bytes;
        setStamp(stamp);

        // Without a local copy the login goes on with new records, and the bytes are kept.
        std::filesystem::remove(Path());
        ASSERT_TRUE(Load()) << stamp;
        EXPECT_EQ(Progress(), 0) << stamp;
        EXPECT_EQ(ReadFile(fmt::format("{}.damaged{}", Path(), ++damagedCopies)), elsewhere) << stamp;

        SaveFiles::WriteStamped(Path(), local, localStamp);
        ASSERT_TRUE(Load()) << stamp;
        EXPECT_EQ(Progress(), progress) << "the local copy is taken";
        // The login before has already kept these bytes. Without this check, every launch would
        // add another file until the next save.
        EXPECT_FALSE(FileExists(fmt::format("{}.damaged{}", Path(), damagedCopies + 1)))
            << "meeting it again makes no further copy";

        Save(++progress);
        const DateTime written = Cloud().entry.modifiedAt;
        EXPECT_EQ(written, SaveFiles::StampOf(Path()));
        // The new stamp follows the clock. Had the save tried to pass the impossible time, as it
        // does with a later valid one, it would lie far from now.
        EXPECT_LT(std::abs((written - Clock::UtcNow()).Ticks), TimeSpan::TicksPerMinute) << written.Ticks;

        // Another install takes it again.
        std::filesystem::remove(Path());
        ASSERT_TRUE(Load());
        EXPECT_EQ(Progress(), progress);
        Save(++progress);
    }
    // At each of the two logins that met it.
    EXPECT_EQ(expected.Count(), 2 * static_cast<int>(std::size(stamps)));

    // When the bytes cannot be had, the login goes on as before.
    setStamp("'later'");
    Backend().SetDownloadsFail(true);
    ASSERT_TRUE(Load());
    Backend().SetDownloadsFail(false);
    EXPECT_EQ(Progress(), progress);
    EXPECT_FALSE(FileExists(fmt::format("{}.damaged{}", Path(), damagedCopies + 1)));
    // Nine stamps met at two logins each make 18, and the last login, whose download fails, makes
    // 19.
    EXPECT_EQ(warnings, 2 * static_cast<int>(std::size(stamps)) + 1);
    EXPECT_EQ(notKept, 1);
}

// A save normally steps past the cloud's stamp, but here there is no later time. The stamp stays
// at the last second, and the uploads must still replace the cloud's bytes: with the local file
// gone, the load gives 4 and not 1 or 3.
TEST_F(CloudSaveTest, ATimeAtTheCalendarsEndIsTakenButNotPassed)
{
    ASSERT_TRUE(Load());
    Save(1);
    const Bytes elsewhere = ReadFile(Path());
    Save(2);
    const DateTime last = DateTime::FromUnixSeconds(DateTime::MaxUnixSeconds);
    OverwriteCloud(elsewhere, last - Cloud().entry.modifiedAt);
    ASSERT_TRUE(Load());
    EXPECT_EQ(Progress(), 1);

    for (const int32_t progress : {3, 4}) {
        Save(progress);
        EXPECT_EQ(Cloud().entry.modifiedAt, last);
    }
    std::filesystem::remove(Path());
    ASSERT_TRUE(Load());
    EXPECT_EQ(Progress(), 4);
}

constexpr time_t AfterTheCalendar = DateTime::MaxUnixSeconds + 1;

// The time is read back because setting it can succeed even where the file system stores the
// nearest time it can hold.
bool SetsTimeAfterTheCalendar(const std::string& path)
{
    const timespec times[] = {{AfterTheCalendar, 0}, {AfterTheCalendar, 0}};
    struct stat status {};
    return utimensat(AT_FDCWD, path.c_str(), times, 0) == 0 && stat(path.c_str(), &status) == 0 &&
           status.st_mtime == AfterTheCalendar;
}

// A folder whose file system can hold a time after the year 9999, as ext4 cannot: the temporary folder or else the
// shared memory's, which is tmpfs on Linux. None where neither can.
std::optional<std::string> FolderForTimesAfterTheCalendar()
{
    for (const std::string& parent : {std::filesystem::temp_directory_path().string(), std::string("/dev/shm")}) {
        // With an error code, a missing folder simply gives false. The overload without one may
        // throw.
        std::error_code missing;
        if (!std::filesystem::is_directory(parent, missing))
            continue;
        const Testing::TempFolder probe(parent);
        WriteFileAtomic(probe / "probe", "");
        if (SetsTimeAfterTheCalendar(probe / "probe"))
            return parent;
    }
    return std::nullopt;
}

// The local file has progress 2 and the cloud 1, but the file's time is pushed outside the
// calendar, so its age is unknown. The cloud's copy is taken, and the local bytes are set aside
// because they may be the newer ones, as they are here.
TEST_F(CloudSaveTest, ALocalCopyOfUnknownAgeIsKeptWhenTheCloudsIsTaken)
{
    const std::optional<std::string> parent = FolderForTimesAfterTheCalendar();
    if (!parent)
        GTEST_SKIP() << "no file system here can hold a time after the year 9999";
    const Testing::TempFolder folder(*parent);
    const std::string lastData = Application::I().DataFolder();
    // Declared after the folder, so it runs first: the application leaves the folder before that
    // is taken down.
    const ScopeExit restoreData([&] { Application::I().SetDataFolder(lastData); });
    Application::I().SetDataFolder(folder.Path());

    ASSERT_TRUE(Load());
    Save(1);
    Save(2, Fault::Fail());
    const Bytes local = ReadFile(Path());
    ASSERT_TRUE(SetsTimeAfterTheCalendar(Path()));

    const ExpectedErrors expected("damaged save");
    ASSERT_TRUE(Load());
    EXPECT_EQ(Progress(), 1);
    EXPECT_EQ(ReadFile(Path() + ".damaged1"), local);
}

} // namespace
} // namespace Velmora

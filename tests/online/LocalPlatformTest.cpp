/*
 * Tests the platform that serves accounts, compliance, leaderboards and cloud saves from a local
 * SQLite file. Each Install has a folder of its own but shares `shared.sqlite` with the others in
 * the same temporary folder, so two of them act like two devices on one service. Calls go through
 * Await, which delivers the answers while moving a virtual clock; Fetch alone blocks and returns
 * its bytes directly. Several tests open the shared file themselves, to plant damaged rows,
 * triggers or views that the services would not write. Where blocking is the question, real time
 * is measured instead.
 */
#include "online/local/LocalPlatform.h"

#include "base/Clock.h"
#include "base/Completions.h"
#include "base/Entropy.h"
#include "base/Files.h"
#include "online/net/Download.h"
#include "support/Restore.h"
#include "support/TempFolder.h"
#include "support/Watchdog.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <chrono>
#include <filesystem>
#include <limits>

namespace Online {
namespace {

using namespace Base;

// Makes a call and runs frames of one second until it is answered, checking that this happens later and once.
template <class T = std::monostate, class Start>
Result<T> Await(Start start)
{
    // All 15 frames are run even after an answer, so a second one would be counted too. They also
    // outlast the usual limit of 10 seconds, so a call that hangs has timed out by the end. Each
    // use therefore moves the virtual clock by 15 seconds.
    std::vector<Result<T>> answers;
    start([&](const Result<T>& result) { answers.push_back(result); });
    EXPECT_TRUE(answers.empty());
    for (int frame = 0; frame < 15; ++frame) {
        DeliverCompletions();
        Clock::Advance(1);
    }
    EXPECT_EQ(answers.size(), 1U);
    return answers.at(0);
}

// Uses the steady clock, since the virtual one moves only when told to and would not show a call
// that blocks.
double SecondsSince(std::chrono::steady_clock::time_point start)
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// One installation of the game. The same `name` again means the same folder, so a new Install with
// it acts like a restart, and a different `account` there like a change of user. An account called
// "banned" is on the list that compliance refuses. The constructor already runs Init, so the
// services can be called at once.
struct Install {
    Install(const Testing::TempFolder& folder, const std::string& name, const std::string& account,
            double timeLimit = 10)
        : platform({folder / name, account, {"banned"}, timeLimit})
    {
        Api().Init({"id", "token", folder / "shared.sqlite", "CN"});
    }

    Platform& Api() { return platform; }
    User LogIn()
    {
        // Passes on the value and drops the error, so tests that expect a login to fail call Await
        // themselves.
        return Await<User>([&](auto reply) { Api().Accounts().LogIn(reply); }).value;
    }
    std::optional<User> Current()
    {
        return Await<std::optional<User>>([&](auto reply) { Api().Accounts().GetCurrentUser(reply); }).value;
    }
    Result<> Score(double value)
    {
        return Await([&](auto reply) { Api().Leaderboards().UpdateStatistic("score", value, false, reply); });
    }
    std::string Board()
    {
        const RankingQuery query{.statistic = "score", .limit = 100};
        const auto board =
            Await<std::vector<Ranking>>([&](auto reply) { Api().Leaderboards().GetRankings(query, reply); });
        // Gives the whole board as one string to compare, with ranks counted from 0 and a space
        // after every entry, the last included. An empty board gives an empty string.
        std::string text;
        for (const Ranking& entry : board.value)
            text += fmt::format("{}:{}={} ", entry.Rank, entry.User.nickname, entry.Value);
        return text;
    }
    std::vector<CloudSaveEntry> Saves()
    {
        return Await<std::vector<CloudSaveEntry>>([&](auto reply) { Api().CloudSaves().List(reply); }).value;
    }
    Result<> Upload(const CloudSaveEntry& entry, const std::string& file)
    {
        return Await([&](auto reply) { Api().CloudSaves().Upload(entry, file, reply); });
    }
    Bytes Fetch(const CloudSaveEntry& listed) { return Api().CloudSaves().Fetch(listed, std::chrono::seconds(5)); }

    LocalPlatform platform;
};

class LocalPlatformTest : public testing::Test {
protected:
    // Starts at 23:00, an hour before the day changes, which the leaderboard test relies on.
    const Testing::VirtualClock clock{DateTime::FromDate(2026, 3, 1, 23)};

    // Uploads through `home` a save of that name and those bytes, dated 2 January 2026.
    CloudSaveEntry UploadSave(Install& home, const std::string& name, std::string_view bytes)
    {
        CloudSaveEntry entry;
        entry.name = name;
        entry.modifiedAt = DateTime::FromDate(2026, 1, 2);
        // The file stays in place afterwards, and some tests upload it again under a later date.
        WriteFileAtomic(folder / "file", bytes);
        EXPECT_FALSE(home.Upload(entry, folder / "file").error);
        return entry;
    }

    Testing::TempFolder folder;
};

TEST_F(LocalPlatformTest, AnInstallRemembersItsUserUntilTheLogOut)
{
    // Each of these installs is gone at the end of its statement, so what the next one knows was
    // read back from disk. The quote in the name would break a statement that was put together
    // from text. Install "b" has no current user although the account exists, because being logged
    // in is remembered per install while the account is shared.
    EXPECT_FALSE(Install(folder, "a", "O'Ann").Current());
    const User ann = Install(folder, "a", "O'Ann").LogIn();
    EXPECT_FALSE(Install(folder, "b", "O'Ann").Current());
    EXPECT_EQ(Install(folder, "b", "O'Ann").LogIn().objectId, ann.objectId);

    Install renamed(folder, "a", "bob");
    // The remembered user wins over the account that the install is now set up with. Only after
    // the log out does a login make bob, under a new id.
    EXPECT_EQ(renamed.Current().value().objectId, ann.objectId);
    Await([&](auto reply) { renamed.Api().Accounts().LogOut(reply); });
    EXPECT_FALSE(renamed.Current());
    EXPECT_EQ(renamed.Score(1).error.value().code, PlatformError::NotLoggedIn);
    EXPECT_NE(renamed.LogIn().objectId, ann.objectId);
}

TEST_F(LocalPlatformTest, ComplianceAdmitsAllButTheRefused)
{
    for (const auto& [name, expected] :
         {std::pair{"ann", ComplianceService::Admitted}, {"banned", ComplianceService::Refused}}) {
        Install install(folder, name, name);
        std::vector<int32_t> verdicts;
        // The verdict comes through the callback given to Init and not as a reply to Startup, so
        // Init has to come first. Comparing the whole list also shows that there was exactly one
        // verdict.
        install.Api().Compliance().Init({}, [&](int32_t code, const std::string&) { verdicts.push_back(code); });
        install.Api().Compliance().Startup(install.LogIn().objectId);
        DeliverCompletions();
        EXPECT_EQ(verdicts, std::vector{expected});
    }
}

TEST_F(LocalPlatformTest, TheBoardIsSharedKeepsTheBestAndStartsAnewAtMidnight)
{
    Install ann(folder, "a", "ann");
    Install bob(folder, "b", "bob");
    ann.LogIn();
    bob.LogIn();
    ann.Score(50);
    bob.Score(70);
    // Lower than the 70 before it, so the board must not change.
    bob.Score(10);
    EXPECT_EQ(ann.Board(), "0:bob=70 1:ann=50 ");
    ann.Score(90);
    EXPECT_EQ(bob.Board(), "0:ann=90 1:bob=70 ");

    // Eight awaited calls of 15 seconds have brought the clock from 23:00 to 23:02, so one more
    // hour ends at 00:02 on the next day.
    Clock::Advance(3600);
    EXPECT_EQ(ann.Board(), "");
    // Far below yesterday's 70, yet it counts, because the new day starts without any earlier
    // best.
    bob.Score(5);
    EXPECT_EQ(ann.Board(), "0:bob=5 ");
}

TEST_F(LocalPlatformTest, ASaveIsTakenAtTheCallAndReachesOnlyItsAccount)
{
    Install home(folder, "a", "ann");
    home.LogIn();
    CloudSaveEntry entry;
    entry.name = "slot";
    entry.modifiedAt = DateTime::FromDate(2026, 1, 2);
    for (const char* content : {"old", "new"}) {
        WriteFileAtomic(folder / "file", content);
        Await([&](auto reply) {
            home.Api().CloudSaves().Upload(entry, folder / "file", reply);
            // Overwrites the file after the call but before any answer is delivered. The upload
            // must already have taken the bytes, or "later" would be stored.
            WriteFileAtomic(folder / "file", "later");
        });
    }
    // A file that is not there gives an error as the answer and leaves the stored save as it was.
    EXPECT_TRUE(Await([&](auto reply) { home.Api().CloudSaves().Upload(entry, folder / "missing", reply); }).error);

    Install away(folder, "b", "ann");
    away.LogIn();
    const std::vector<CloudSaveEntry> saves = away.Saves();
    // Both uploads used one name, so the second replaced the first.
    ASSERT_EQ(saves.size(), 1U);
    EXPECT_EQ(saves[0].modifiedAt, entry.modifiedAt);
    EXPECT_EQ(away.Api().CloudSaves().Fetch(saves[0], std::chrono::seconds(5)), (Bytes{'n', 'e', 'w'}));

    // The folder is the one where ann is still logged in. LogIn goes by the account of the
    // install, so bob gets a list of his own.
    Install other(folder, "a", "bob");
    other.LogIn();
    EXPECT_TRUE(other.Saves().empty());
}

TEST_F(LocalPlatformTest, CallsThatFailOrOutlastTheLimitChangeNothing)
{
    Install ann(folder, "a", "ann");
    ann.LogIn();
    // The limit is 10 seconds: a lag of 5 still succeeds, one of 12 does not. Await runs for 15,
    // so a late answer after the timeout would arrive in time to be counted as a second one.
    ann.platform.SetFault(Call::UpdateStatistic, Fault::Lag(5));
    EXPECT_FALSE(ann.Score(1).error);
    ann.platform.SetFault(Call::UpdateStatistic, Fault::Fail(7));
    EXPECT_EQ(ann.Score(2).error.value().code, 7);
    for (const Fault& fault : {Fault::Lag(12), Fault::Hang()}) {
        ann.platform.SetFault(Call::UpdateStatistic, fault);
        EXPECT_EQ(ann.Score(3).error.value().code, PlatformError::TimedOut);
    }
    // The scores rise from call to call, so a 2 or a 3 written by a failed call would have
    // replaced the 1.
    EXPECT_EQ(ann.Board(), "0:ann=1 ");
}

TEST_F(LocalPlatformTest, ABrokenBackendFailsTheLogin)
{
    const std::function<void(const std::string&)> breakages[] = {
        [](const std::string& path) {
            WriteFileAtomic(path, "this is not a database, and it is long enough to show that");
        },
        // A table that turns every new account away, so that asking again would never end.
        [](const std::string& path) {
            Database(path, "CREATE TABLE users (id TEXT PRIMARY KEY, nickname TEXT NOT NULL UNIQUE, CHECK (id = ''))");
        },
        // One that keeps each new account under another name, so that the name is never found.
        [](const std::string& path) {
            Database(path, "CREATE TABLE users (id TEXT PRIMARY KEY, nickname TEXT NOT NULL UNIQUE);"
                           " CREATE TRIGGER rename AFTER INSERT ON users BEGIN"
                           " UPDATE users SET nickname = 'renamed ' || NEW.id WHERE id = NEW.id; END");
        },
    };
    for (const auto& spoil : breakages) {
        // A fresh folder for every breakage, with the damage done before the install opens the
        // file.
        const Testing::TempFolder scratch;
        spoil(scratch / "shared.sqlite");
        Install install(scratch, "a", "ann");
        EXPECT_TRUE(Await<User>([&](auto reply) { install.Api().Accounts().LogIn(reply); }).error);
    }
}

TEST_F(LocalPlatformTest, AnAccountWhoseNewIdsAreTakenDrawsUntilOneIsFree)
{
    Install install(folder, "a", "ann");
    // Opens the backend so that the users table exists before rows are put into it directly, and
    // does so before the seeding.
    install.platform.Backend();
    Entropy::Seed(7);
    std::vector<std::string> taken(5);
    std::generate(taken.begin(), taken.end(), NewUid);
    Database shared(folder / "shared.sqlite", "");
    for (const std::string& id : taken)
        shared.Execute("INSERT INTO users VALUES (?, ?)", id, "someone " + id);

    // With the same seed the login draws the same five ids again, all taken by now, and has to go
    // on to a sixth. The nicknames given to the others differ from "ann", so only the ids collide.
    Entropy::Seed(7);
    const User ann = install.LogIn();
    EXPECT_EQ(std::count(taken.begin(), taken.end(), ann.objectId), 0);
    EXPECT_EQ(ann.nickname, "ann");
}

TEST_F(LocalPlatformTest, ASaveDatedOutsideTheCalendarIsListedAsStoredAndCanBeFetched)
{
    Install home(folder, "a", "ann");
    const User ann = home.LogIn();
    UploadSave(home, "good", "kept");

    // The caller decides about such a save, so its time comes as stored and its bytes can be had.
    const int64_t damaged[] = {std::numeric_limits<int64_t>::max(), std::numeric_limits<int64_t>::min(),
                               DateTime::MaxTicks + 1, int64_t{-1}};
    Database shared(folder / "shared.sqlite", "");
    for (const int64_t ticks : damaged)
        shared.Execute("INSERT INTO saves (user, name, modified_at, bytes) VALUES (?, ?, ?, ?)", ann.objectId,
                       fmt::format("damaged {}", ticks), ticks, fmt::format("bytes {}", ticks));

    const std::vector<CloudSaveEntry> saves = home.Saves();
    // The good save and the four damaged ones; a bad date neither hides its own row nor spoils the
    // listing of the others. Names and bytes carry the ticks, so a mix-up between rows would show.
    ASSERT_EQ(saves.size(), 5U);
    EXPECT_EQ(saves[0].name, "good");
    EXPECT_EQ(home.Fetch(saves[0]), (Bytes{'k', 'e', 'p', 't'}));
    for (size_t i = 0; i < std::size(damaged); ++i) {
        EXPECT_EQ(saves[i + 1].modifiedAt.Ticks, damaged[i]);
        const std::string bytes = fmt::format("bytes {}", damaged[i]);
        EXPECT_EQ(home.Fetch(saves[i + 1]), Bytes(bytes.begin(), bytes.end()));
    }
}

TEST_F(LocalPlatformTest, OnlyAFetchLaysAFileOutAndOnlyForAsLongAsItReadsIt)
{
    Install home(folder, "a", "ann");
    const User ann = home.LogIn();
    CloudSaveEntry entry = UploadSave(home, "slot", "save");
    const std::string downloads = folder / "a/Downloads";
    WriteFileAtomic(downloads + "/save-9", "left behind by an older version");
    // Counts everything in the folder, so a temporary file left behind by a fetch would be noticed
    // as well.
    const auto filesLaidOut = [&] {
        return std::distance(std::filesystem::directory_iterator(downloads), std::filesystem::directory_iterator());
    };
    const auto refusal = [&](const char* text) { return testing::ThrowsMessage<Error>(testing::HasSubstr(text)); };

    std::vector<CloudSaveEntry> saves = home.Saves();
    // The listing lays nothing out, and the planted file is gone by now too.
    EXPECT_EQ(filesLaidOut(), 0);
    EXPECT_EQ(home.Fetch(saves.at(0)), (Bytes{'s', 'a', 'v', 'e'}));
    EXPECT_EQ(filesLaidOut(), 0);

    // The size is asked for first, so bytes past the cap are never read or written.
    Database(folder / "shared.sqlite", "")
        .Execute("UPDATE saves SET bytes = zeroblob(?) WHERE user = ?", static_cast<int64_t>(MaxDownloadBytes + 1),
                 ann.objectId);
    saves = home.Saves();
    EXPECT_THAT([&] { home.Fetch(saves.at(0)); }, refusal("is refused"));
    EXPECT_EQ(filesLaidOut(), 0);

    entry.modifiedAt = entry.modifiedAt.AddDays(1);
    EXPECT_FALSE(home.Upload(entry, folder / "file").error);
    // `saves` was listed before this upload, so its entry describes a save that has since been
    // replaced. The fetch refuses it and does not hand out bytes that do not belong to the entry;
    // a new listing gives the current ones.
    EXPECT_THAT([&] { home.Fetch(saves.at(0)); }, refusal("has changed since it was listed"));
    EXPECT_EQ(home.Fetch(home.Saves().at(0)), (Bytes{'s', 'a', 'v', 'e'}));
}

TEST_F(LocalPlatformTest, AnUploadThatTheDatabaseDoesNotKeepFails)
{
    Install home(folder, "a", "ann");
    home.LogIn();
    CloudSaveEntry entry = UploadSave(home, "slot", "old");
    // What another program may have added to the shared file.
    const char* keepers[] = {
        "CREATE TRIGGER keeper BEFORE INSERT ON saves BEGIN SELECT RAISE(IGNORE); END",
        "CREATE TRIGGER keeper AFTER INSERT ON saves BEGIN UPDATE saves SET bytes = 'other' WHERE id = NEW.id; END",
        "CREATE TRIGGER keeper AFTER INSERT ON saves BEGIN DELETE FROM saves WHERE id = NEW.id; END",
    };
    Database shared(folder / "shared.sqlite", "");
    for (const char* keeper : keepers) {
        shared.Execute(keeper);
        entry.modifiedAt = entry.modifiedAt.AddDays(1);
        WriteFileAtomic(folder / "file", "new");
        EXPECT_TRUE(home.Upload(entry, folder / "file").error) << keeper;
        // All three share one name, so each must be dropped before the next can be created. Once
        // none is left the same entry and file go through, which shows that the triggers alone
        // were to blame.
        shared.Execute("DROP TRIGGER keeper");
    }
    EXPECT_FALSE(home.Upload(entry, folder / "file").error);
    EXPECT_EQ(home.Fetch(home.Saves().at(0)), (Bytes{'n', 'e', 'w'}));
}

TEST_F(LocalPlatformTest, ADownloadsFolderThatIsNotReallyInsideIsDoneWithout)
{
    const Testing::TempFolder elsewhere;
    // Named like the files that the sweep of a downloads folder removes, so following the link
    // would delete them.
    for (const char* name : {"save-1", "save-2", "save-1.x7k2m9q0.tmp"})
        WriteFileAtomic(elsewhere / name, "someone else's");
    const auto before = Testing::Contents(elsewhere.Path());
    // A link to a folder outside, a link to a place that does not exist, and a plain file.
    // Following the second would create "gone", which the comparison of the contents would also
    // catch.
    const std::function<void(const std::string&)> plants[] = {
        [&](const std::string& downloads) { std::filesystem::create_directory_symlink(elsewhere.Path(), downloads); },
        [&](const std::string& downloads) { std::filesystem::create_directory_symlink(elsewhere / "gone", downloads); },
        [&](const std::string& downloads) { WriteFileAtomic(downloads, "a file in the folder's place"); },
    };
    int installs = 0;
    for (const auto& plant : plants) {
        const std::string name = fmt::format("install{}", ++installs);
        std::filesystem::create_directory(folder / name);
        plant(folder / name + "/Downloads");
        Install home(folder, name, "ann");
        home.LogIn();
        UploadSave(home, "slot", "save");
        // The bytes still arrive although there is no usable folder to lay them out in.
        EXPECT_EQ(home.Fetch(home.Saves().at(0)), (Bytes{'s', 'a', 'v', 'e'})) << name;
        EXPECT_EQ(Testing::Contents(elsewhere.Path()), before) << name;
    }
}

TEST_F(LocalPlatformTest, TheDownloadsSweepRemovesOnlyTheFilesOfSaves)
{
    const std::string downloads = folder / "a/Downloads";
    // A number after "save-" marks the file of a save, alone or with the ending of a temporary
    // file. "save-" has no number and ".bak" is another ending, so both stay, as does "notes".
    for (const char* name : {"save-9", "save-9.x7k2m9q0.tmp", "save-", "save-9.bak", "notes"})
        WriteFileAtomic(downloads + "/" + name, "left behind");
    Install home(folder, "a", "ann");
    home.LogIn();
    home.Saves();
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(downloads))
        names.push_back(entry.path().filename());
    // A directory is listed in no set order, so the names are sorted before they are compared.
    std::ranges::sort(names);
    EXPECT_EQ(names, (std::vector<std::string>{"notes", "save-", "save-9.bak"}));
}

TEST_F(LocalPlatformTest, AJournalThatIsNoFileFailsTheLoginAtOnceNamingIt)
{
    // Opening a pipe can block until something opens its other end, so a backend that tried would
    // hang the test; the watchdog puts an end to that.
    const Testing::Watchdog watchdog(std::chrono::seconds(20));
    for (const char* suffix : {"-journal", "-wal", "-shm", ""}) {
        const Testing::TempFolder scratch;
        const std::string blocker = scratch / "shared.sqlite" + suffix;
        // With an empty suffix the database itself is the pipe, so no database may be created
        // there first, or mkfifo would fail on the existing name.
        if (*suffix)
            Database(scratch / "shared.sqlite", "CREATE TABLE kept (x)");
        ASSERT_EQ(mkfifo(blocker.c_str(), 0600), 0);
        Install install(scratch, "a", "ann", 1);
        const auto start = std::chrono::steady_clock::now();
        const Result<User> login = Await<User>([&](auto reply) { install.Api().Accounts().LogIn(reply); });
        // Half of the install's limit of 1 second, so the error must come from looking at the file
        // first and not from running out of time.
        EXPECT_LT(SecondsSince(start), 0.5) << suffix;
        ASSERT_TRUE(login.error) << suffix;
        EXPECT_THAT(login.error->description, testing::HasSubstr(blocker + " is not a regular file"));

        std::filesystem::remove(blocker);
        EXPECT_EQ(install.LogIn().nickname, "ann") << suffix << ": a retry works once it is gone";
    }
}

TEST_F(LocalPlatformTest, AStatementThatNeverEndsIsStoppedAtTheTimeLimit)
{
    const Testing::Watchdog watchdog(std::chrono::seconds(20));
    Install home(folder, "a", "ann", 1);
    home.LogIn();
    UploadSave(home, "slot", "save");
    Database shared(folder / "shared.sqlite", "");
    // Puts a view whose rows never run out in place of the table, under a backend that has already
    // used it. It has the columns of a save, so the listing is accepted and then never finishes.
    shared.Execute("ALTER TABLE saves RENAME TO kept_saves");
    shared.Execute("CREATE VIEW saves AS WITH RECURSIVE forever(n) AS"
                   " (SELECT 1 UNION ALL SELECT n + 1 FROM forever) SELECT n AS id, n AS user, NULL AS name,"
                   " NULL AS summary, NULL AS modified_at, NULL AS played_time, NULL AS progress, NULL AS bytes"
                   " FROM forever");
    // Done twice to show that the limit counts anew for each statement. The lower bound rules out
    // a listing that fails at once for some other reason, the upper one a listing that runs far
    // past the limit of 1 second.
    for (int attempt = 0; attempt < 2; ++attempt) {
        const auto start = std::chrono::steady_clock::now();
        const auto listing =
            Await<std::vector<CloudSaveEntry>>([&](auto reply) { home.Api().CloudSaves().List(reply); });
        const double seconds = SecondsSince(start);
        EXPECT_GT(seconds, 0.9);
        EXPECT_LT(seconds, 3);
        ASSERT_TRUE(listing.error);
        EXPECT_THAT(listing.error->description, testing::HasSubstr("time limit"));
    }
    EXPECT_FALSE(home.Score(1).error) << "the backend goes on working";
}

} // namespace
} // namespace Online

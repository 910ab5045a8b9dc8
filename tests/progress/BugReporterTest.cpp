/*
 * Checks what the bug reporter writes to the Error folder and sends to a report server when an
 * error is logged. A test prepares the folder, settings and display first, then starts the
 * reporter in the scene, raises errors and lets time pass so that the report can be finished.
 * Other tests cover what a report must not reveal, which errors are passed over, and which files
 * the clean-up at the start may remove. The data folder, display, settings and scene are global,
 * so whatever a test changes there has to be put back.
 */
#include "progress/diagnostics/BugReporter.h"
#include "ProgressTest.h"
#include "app/Settings.h"
#include "base/ScopeExit.h"
#include "engine/app/Application.h"
#include "engine/backend/OffscreenDisplay.h"
#include "engine/scene/Scene.h"
#include "framework/records/RingBuffer.h"
#include "progress/saves/GameSaveData.h"
#include "progress/saves/SaveFiles.h"
#include "support/ExpectedErrors.h"
#include "support/LoopbackServer.h"
#include "support/Restore.h"
#include "support/TempFolder.h"

#include <filesystem>

namespace Velmora {
namespace {

namespace fs = std::filesystem;

class BugReporterTest : public ProgressTest {
protected:
    // The members are initialised before this body runs, so folder is already set. Reports left by
    // an earlier test would upset the counts and the at(0) lookups.
    BugReporterTest() { fs::remove_all(folder); }
    // The application holds a pointer to the display member, which is destroyed right after this
    // body.
    ~BugReporterTest() override { Application::I().SetDisplay(nullptr); }

    static void StartReporter() { SceneObject::Create("Reporter")->Add<BugReporter>(); }

    // Report texts as the reporter names them, the first the newest, a day apart.
    static std::vector<std::string> PlantReports(const std::string& where, int count)
    {
        std::vector<std::string> names;
        for (int age = 0; age < count; ++age) {
            // With count 20 the names run from 1000_0_1_25.txt to 981_0_1_6.txt. As text "1000"
            // sorts before "981", so plain name order is not age order. A count above 25 would
            // give an invalid day.
            names.push_back(fmt::format("{}_0_1_{}.txt", 1000 - age, 25 - age));
            WriteFileAtomic(where + "/" + names.back(), names.back(), DateTime::FromDate(2025, 1, 25 - age));
        }
        return names;
    }

    std::vector<std::string> Files(const std::string& extension) const
    {
        std::vector<std::string> paths;
        for (const fs::directory_entry& entry : fs::directory_iterator(folder))
            if (entry.path().extension() == extension)
                paths.push_back(entry.path());
        return paths;
    }

    // Taken once at construction, so it does not follow a later SetDataFolder.
    const std::string folder = Application::I().DataFolder() + "/Error";
    OffscreenDisplay display{{64, 36}};
    const Testing::Restored<std::vector<Online::Endpoint>> servers{Settings::I().reportServers};
};

TEST_F(BugReporterTest, AnErrorLeavesTwoFilesAndReachesTheServer)
{
    Testing::LoopbackServer server(SOCK_STREAM);
    server.ServeStream();
    Settings::I().reportServers = {{"127.0.0.1", server.Port()}};
    Application::I().SetDisplay(&display);
    GameSaveData::SetData(Make<GameSaveData>());
    StartReporter();

    const Testing::ExpectedErrors expected("it broke");
    Log::Error("it broke");
    Pass(0.1);
    const std::string text = ReadTextFile(Files(".txt").at(0));
    // The first three bytes are the UTF-8 byte order mark, and the line ends with CR LF.
    EXPECT_THAT(text, testing::StartsWith("\xEF\xBB\xBFit broke\r\n"));
    EXPECT_THAT(text, testing::EndsWith("\r\nResourceVersion 1.0.12"));

    RingBuffer payload(server.Received());
    EXPECT_EQ(payload.ReadString(), "1.0.12");
    ASSERT_EQ(payload.ReadInt(), 3);
    int32_t id = 0;
    // The payload is the version, the number of sections, then an id, a length and the bytes for
    // each: 0 the text, 1 the screenshot, 2 the encoded save. Adding 3 skips the byte order mark,
    // which is stored in the file but not sent.
    for (const Bytes& section : {Bytes(text.begin() + 3, text.end()), ReadFile(Files(".png").at(0)),
                                 SaveFiles::Encode(*GameSaveData::GetData())}) {
        EXPECT_EQ(payload.ReadInt(), id++);
        EXPECT_EQ(payload.ReadBytes(payload.ReadInt()), section);
    }
    EXPECT_EQ(payload.Available(), 0);
}

TEST_F(BugReporterTest, NamesNeitherTheDataFolderNorTheHomeFolder)
{
    // The home folder is reached through a link, and written with a separator at its end.
    const Testing::TempFolder root;
    fs::create_directories(root / "disk/velmora-player");
    // Resolved fully, since the temporary folder may itself lie behind a link. The home folder now
    // has two spellings, home and disk.
    const std::string disk = fs::canonical(root / "disk/velmora-player");
    const std::string home = root / "home/velmora-player";
    fs::create_directories(root / "home");
    fs::create_directory_symlink(disk, home);
    const std::string data = home + "/.local/share/velmora";
    const std::string lastData = Application::I().DataFolder();
    // Runs however the test ends, so later tests get their own data folder back.
    const ScopeExit restoreData([&] { Application::I().SetDataFolder(lastData); });
    Application::I().SetDataFolder(data);
    const Testing::ScopedEnv homeVariable("HOME", (home + "/").c_str());
    Testing::LoopbackServer server(SOCK_STREAM);
    server.ServeStream();
    Settings::I().reportServers = {{"127.0.0.1", server.Port()}};
    StartReporter();

    // Begins with the same characters as the home folder but is a different folder, so replacing
    // by bare prefix would wrongly turn it into ~-2.
    const std::string others = root / "home/velmora-player-2";
    // The data folder lies inside the home folder and has to be replaced first, or it would come
    // out as ~/.local/share/velmora. The quoted path is the data folder again, spelled through
    // disk.
    BugReporter::FrameEndToReport(
        fmt::format("cannot read {0}/settings.yaml or {1}/Games/run.log in {1}: \"{2}/.local/share/velmora\"", data,
                    home, disk),
        fmt::format("  at {}/bin/velmora(main+0x1) [0x1]\n  at {}/lib.so [0x2]\n", disk, others));
    Pass(0.1);

    std::vector<fs::path> stored;
    for (const fs::directory_entry& entry : fs::directory_iterator(data + "/Error"))
        if (entry.path().extension() == ".txt")
            stored.push_back(entry.path());
    ASSERT_EQ(stored.size(), 1U);
    const std::string text = ReadTextFile(stored[0]).substr(3);
    EXPECT_THAT(text, testing::StartsWith("cannot read <data>/settings.yaml or ~/Games/run.log in ~: \"<data>\"\r\n"
                                          "  at ~/bin/velmora(main+0x1) [0x1]\n"));
    EXPECT_THAT(text, testing::HasSubstr(fmt::format("  at {}/lib.so [0x2]\n", others)));
    std::string rest = text;
    // This path may stay and contains the searched name itself, so it is cut out before looking
    // for any other trace.
    rest.erase(rest.find(others), others.size());
    EXPECT_THAT(rest, testing::Not(testing::HasSubstr("velmora-player")));

    RingBuffer payload(server.Received());
    // Passes over the version and the section count to reach section 0, whose text must be the
    // same as the stored one.
    payload.ReadString();
    payload.ReadInt();
    EXPECT_EQ(payload.ReadInt(), 0);
    EXPECT_EQ(payload.ReadString(), text);
}

TEST_F(BugReporterTest, OnlyErrorsThatDifferFromTheLastAreReported)
{
    StartReporter();
    const Testing::ExpectedErrors expected("error");
    // Reported are the first A, then B, then the last A, which makes 3. The second A repeats its
    // predecessor, and the message about callbacks is passed over.
    for (const char* message : {"error A", "error A", "error B", "error in callbacks of '<x>", "error A"})
        Log::Error("{}", message);
    Log::Warning("only a warning");
    Pass(0.1);
    EXPECT_EQ(Files(".txt").size(), 3U);
}

TEST_F(BugReporterTest, AReportThatCannotBeWrittenStartsNoOther)
{
    // With a file here the folder cannot be created, so writing the report fails.
    WriteFileAtomic(folder, "a file in the folder's place");
    StartReporter();
    const Testing::ExpectedErrors expected("it broke");
    Log::Error("it broke");
    Pass(1);
    // An error logged about the failed write would itself ask for a report, and so on without end.
    // The count must stay at the one error logged above.
    EXPECT_EQ(expected.Count(), 1);
}

TEST_F(BugReporterTest, StartUpKeepsTheNewestSixteenReportsAndRemovesNothingElse)
{
    std::vector<std::string> kept = PlantReports(folder, 20);
    // The names come newest first, so this drops the four oldest.
    kept.resize(16);
    // Older than every report, and not of the reporter's making.
    for (const char* other : {"notes.txt", "1_0_1_1.txt.bak", "1_0_1_1.png.tmp", "save-1"}) {
        WriteFileAtomic(folder + "/" + other, "someone's", DateTime::FromDate(2020, 1, 1));
        kept.push_back(other);
    }
    // Not added to kept: a full report name with an extra part and .tmp is expected to be removed.
    WriteFileAtomic(folder + "/1_0_1_1.txt.x7k2m9q0.tmp", "a write cut off", DateTime::FromDate(2020, 1, 1));
    StartReporter();

    std::vector<std::string> names;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder))
        names.push_back(entry.path().filename());
    // Directory order is unspecified, so both lists are sorted before they are compared.
    std::ranges::sort(names);
    std::ranges::sort(kept);
    EXPECT_EQ(names, kept);
}

TEST_F(BugReporterTest, AnErrorFolderThatIsALinkIsNotUsed)
{
    const Testing::TempFolder elsewhere;
    // Twenty is more than the sixteen kept at the start, so a clean-up that followed the link
    // would change the contents.
    PlantReports(elsewhere.Path(), 20);
    const auto before = Testing::Contents(elsewhere.Path());
    Application::I().SetDisplay(&display);
    int refusals = 0;
    const int listener = Log::AddListener([&](const LogEntry& entry) {
        refusals += entry.message.find("is not used: it is a link") != std::string::npos;
    });
    const ScopeExit stopListening([&] { Log::RemoveListener(listener); });

    // The second target does not exist, and writing through such a link could create it.
    for (const std::string& target : {elsewhere.Path(), elsewhere / "missing"}) {
        // Removes the link itself and leaves its target alone.
        fs::remove_all(folder);
        fs::create_directory_symlink(target, folder);
        StartReporter();
        const Testing::ExpectedErrors expected("it broke");
        Log::Error("it broke");
        // Worded differently, because a repeat of the last error would be passed over anyway.
        Log::Error("it broke again");
        Pass(0.1);
        EXPECT_EQ(Testing::Contents(elsewhere.Path()), before);
        EXPECT_TRUE(fs::is_symlink(folder));
        // Removes this round's reporter, so that the next round runs with only its own.
        Scene::I().Clear();
    }
    // Counted over both rounds together, with zero accepted as well.
    EXPECT_LE(refusals, 1) << "warned about once";
}

} // namespace
} // namespace Velmora

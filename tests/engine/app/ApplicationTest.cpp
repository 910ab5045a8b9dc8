/*
 * Checks how the culture and the data folder are derived from the environment, and how Preferences
 * reads, repairs and rewrites its file. The preference tests write a file into a temporary folder,
 * open it, collect the logged warnings and then read it back through a second Preferences, so that
 * they see what reached the disk.
 */
#include "engine/app/Application.h"

#include "base/Files.h"
#include "base/Log.h"
#include "engine/app/Preferences.h"
#include "support/Restore.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <unistd.h>
#include <vector>

namespace Engine {
namespace {

TEST(Application, TheCultureIsTheLocalesLanguageAndRegion)
{
    // The encoding after the dot and the modifier after the @ are cut off and the underscore
    // becomes a hyphen. The C locale names no language and gives an empty culture.
    const std::pair<const char*, const char*> cases[] = {
        {"zh_CN.UTF-8", "zh-CN"}, {"de_DE@euro", "de-DE"}, {"uk_UA", "uk-UA"}, {"C.UTF-8", ""}};
    for (const auto& [locale, culture] : cases) {
        const Testing::ScopedEnv all("LC_ALL", locale);
        EXPECT_EQ(Application::SystemCulture(), culture);
    }
}

TEST(Application, TheDataFolderFollowsTheBaseDirectories)
{
    const Testing::ScopedEnv home("HOME", "/home/ada");
    {
        const Testing::ScopedEnv data("XDG_DATA_HOME", "/data");
        EXPECT_EQ(Application::DefaultDataFolder("game"), "/data/game");
    }
    // A relative path is not accepted here, so the folder falls back to the one under HOME.
    const Testing::ScopedEnv data("XDG_DATA_HOME", "relative");
    EXPECT_EQ(Application::DefaultDataFolder("game"), "/home/ada/.local/share/game");
}

TEST(Preferences, SurviveARestartAndADamagedFile)
{
    const Testing::TempFolder folder;
    const std::string file = folder / "preferences.txt";
    WriteFileAtomic(file, "garbage");
    // The value stands before the key on a line, so a key may contain spaces.
    Preferences(file).SetInt("seen twice", -3);

    const Preferences reopened(file);
    EXPECT_EQ(reopened.GetInt("seen twice"), -3);
    EXPECT_FALSE(reopened.HasKey("garbage"));
}

TEST(Preferences, BadLinesAreSkippedAloneWithOneWarningAndEveryLineEndIsRead)
{
    struct Case {
        std::string text;
        std::string warning; // empty for none
    };
    const Case cases[] = {
        {"1 tutorial1\ngarbage\n2 tutorial2\n", "1 line (line 2) "},
        {"1 tutorial1\r\n2 tutorial2\r\n", ""},
        {"1 tutorial1\r2 tutorial2\r", ""},
        {"\xEF\xBB\xBF"
         "1 tutorial1\n2 tutorial2\n",
         ""},
        {"\xEF\xBB\xBF"
         "1 tutorial1\r2 tutorial2",
         ""},
        {"1 tutorial1\n\n  \r\n\r\r2 tutorial2", ""},
        {"99999999999 too big\n1 tutorial1\n7\n2 tutorial2\n", "2 lines (lines 1, 3) "},
        {"x1 tutorial1\r\n1 tutorial1\r2\ttutorial2\n2 tutorial2\n", "2 lines (lines 1, 3) "},
        {"\xEF\xBB\xBF\xEF\xBB\xBF"
         "0 x\n1 tutorial1\n2 tutorial2\n",
         "1 line (line 1) "},
    };
    for (const Case& c : cases) {
        const Testing::TempFolder folder;
        const std::string file = folder / "preferences.txt";
        WriteFileAtomic(file, c.text);
        std::vector<std::string> warnings;
        {
            // Listens only while the damaged file is read and rewritten, not during the second
            // reading below.
            const Testing::LogListener listener([&](const LogEntry& entry) {
                if (entry.level == LogLevel::Warning)
                    warnings.push_back(entry.message);
            });
            Preferences(file).SetInt("notice", 3);
        }

        ASSERT_EQ(warnings.size(), c.warning.empty() ? 0U : 1U) << c.text;
        if (!c.warning.empty()) {
            EXPECT_NE(warnings[0].find(c.warning), std::string::npos) << warnings[0];
        }
        const Preferences rewritten(file);
        EXPECT_EQ(rewritten.GetInt("tutorial1"), 1) << c.text;
        EXPECT_EQ(rewritten.GetInt("tutorial2"), 2) << c.text;
        EXPECT_EQ(rewritten.GetInt("notice"), 3) << c.text;
        // The write has dropped the bad lines and the byte order mark, uses \n throughout, keeps
        // the old order and puts the new key last.
        EXPECT_EQ(ReadTextFile(file), "1 tutorial1\n2 tutorial2\n3 notice\n") << c.text;
    }
    // A carriage return ends a line on reading, so a key that holds one could not be read back.
    EXPECT_ANY_THROW(Preferences("").SetInt("carriage\r", 1));
}

TEST(Preferences, AMillionBadLinesCostOneWarning)
{
    const Testing::TempFolder folder;
    const std::string file = folder / "preferences.txt";
    std::string text = "1 tutorial1\n";
    for (int line = 0; line < 1'000'000; ++line)
        text += "not a preference\n";
    WriteFileAtomic(file, text);
    std::vector<std::string> warnings;
    {
        const Testing::LogListener listener([&](const LogEntry& entry) {
            if (entry.level == LogLevel::Warning)
                warnings.push_back(entry.message);
        });
        const Preferences read(file);
        EXPECT_EQ(read.GetInt("tutorial1"), 1);
    }
    ASSERT_EQ(warnings.size(), 1U);
    // The first line is good, so the bad ones start at 2. All are counted but only five are
    // listed, which keeps the message short.
    EXPECT_NE(warnings[0].find("1000000 lines (lines 2, 3, 4, 5, 6, ...) "), std::string::npos) << warnings[0];
}

TEST(Preferences, AFileWithNoEndIsNotReadWhole)
{
    const Testing::TempFolder folder;
    const std::string file = folder / "preferences.txt";
    WriteFileAtomic(file, "1 tutorial1\n");
    ASSERT_EQ(truncate(file.c_str(), off_t{1} << 40), 0); // a terabyte that takes no room
    std::vector<std::string> warnings;
    // Held in an optional so that listening can end while the preferences stay in use.
    std::optional<Testing::LogListener> listener(std::in_place, [&](const LogEntry& entry) {
        if (entry.level == LogLevel::Warning)
            warnings.push_back(entry.message);
    });
    Preferences read(file);
    listener.reset();
    ASSERT_EQ(warnings.size(), 1U);
    EXPECT_NE(warnings[0].find("is longer than"), std::string::npos) << warnings[0];
    // Even the good first line is not taken: a file that is too long counts as empty.
    EXPECT_FALSE(read.HasKey("tutorial1"));
    read.SetInt("tutorial2", 1);
    EXPECT_EQ(Preferences(file).GetInt("tutorial2"), 1) << "the next write replaces it";
}

} // namespace
} // namespace Engine

#include "engine/app/Application.h"

#include "base/Files.h"
#include "base/Log.h"
#include "engine/app/Preferences.h"
#include "support/Restore.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace Engine {
namespace {

TEST(Application, TheCultureIsTheLocalesLanguageAndRegion)
{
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
    const Testing::ScopedEnv data("XDG_DATA_HOME", "relative");
    EXPECT_EQ(Application::DefaultDataFolder("game"), "/home/ada/.local/share/game");
}

TEST(Preferences, SurviveARestartAndADamagedFile)
{
    const Testing::TempFolder folder;
    const std::string file = folder / "preferences.txt";
    WriteFileAtomic(file, "garbage");
    Preferences(file).SetInt("seen twice", -3);

    const Preferences reopened(file);
    EXPECT_EQ(reopened.GetInt("seen twice"), -3);
    EXPECT_FALSE(reopened.HasKey("garbage"));
}

TEST(Preferences, ABadLineIsSkippedAloneAndCrlfIsRead)
{
    struct Case {
        const char* text;
        std::vector<std::string> badLines;
    };
    const Case cases[] = {
        {"1 tutorial1\ngarbage\n2 tutorial2\n", {"line 2"}},
        {"1 tutorial1\r\n2 tutorial2\r\n", {}},
        {"1 tutorial1\n\n  \r\n2 tutorial2", {}},
        {"99999999999 too big\n1 tutorial1\n7\n2 tutorial2\n", {"line 1", "line 3"}},
        {"x1 tutorial1\n1 tutorial1\n2\ttutorial2\n2 tutorial2\n", {"line 1", "line 3"}},
    };
    for (const Case& c : cases) {
        const Testing::TempFolder folder;
        const std::string file = folder / "preferences.txt";
        WriteFileAtomic(file, c.text);
        std::vector<std::string> warnings;
        {
            const Testing::LogListener listener([&](const LogEntry& entry) {
                if (entry.level == LogLevel::Warning)
                    warnings.push_back(entry.message);
            });
            Preferences(file).SetInt("notice", 3);
        }

        ASSERT_EQ(warnings.size(), c.badLines.size()) << c.text;
        for (size_t i = 0; i < warnings.size(); ++i)
            EXPECT_NE(warnings[i].find(c.badLines[i] + " "), std::string::npos) << warnings[i];
        const Preferences rewritten(file);
        EXPECT_EQ(rewritten.GetInt("tutorial1"), 1) << c.text;
        EXPECT_EQ(rewritten.GetInt("tutorial2"), 2) << c.text;
        EXPECT_EQ(rewritten.GetInt("notice"), 3) << c.text;
        EXPECT_EQ(ReadTextFile(file), "1 tutorial1\n2 tutorial2\n3 notice\n") << c.text;
    }
    EXPECT_ANY_THROW(Preferences("").SetInt("carriage\r", 1));
}

} // namespace
} // namespace Engine

#include "engine/app/Application.h"

#include "base/Files.h"
#include "engine/app/Preferences.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace Engine {
namespace {

TEST(Application, TheCultureIsTheLocalesLanguageAndRegion)
{
    const std::pair<const char*, const char*> cases[] = {
        {"zh_CN.UTF-8", "zh-CN"}, {"de_DE@euro", "de-DE"}, {"uk_UA", "uk-UA"}, {"C.UTF-8", ""}};
    for (const auto& [locale, culture] : cases) {
        setenv("LC_ALL", locale, 1);
        EXPECT_EQ(Application::SystemCulture(), culture);
    }
}

TEST(Application, TheDataFolderFollowsTheBaseDirectories)
{
    setenv("HOME", "/home/ada", 1);
    setenv("XDG_DATA_HOME", "/data", 1);
    EXPECT_EQ(Application::DefaultDataFolder("game"), "/data/game");
    setenv("XDG_DATA_HOME", "relative", 1);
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

} // namespace
} // namespace Engine

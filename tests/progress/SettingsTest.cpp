/*
 * Checks how settings are read from a YAML file: defaults, overrides, and errors that point to the
 * offending line. Parse writes the text to a temporary file first, so the tests go through the
 * same Settings::Load as a real file.
 */
#include "app/Settings.h"

#include "base/Error.h"
#include "base/Files.h"
#include "support/TempFolder.h"

#include <gmock/gmock.h>

#include <unistd.h>

namespace Velmora {
namespace {

Settings Parse(const std::string& text)
{
    const Testing::TempFolder folder;
    Base::WriteFileAtomic(folder / "settings.yaml", text);
    return Settings::Load(folder / "settings.yaml");
}

TEST(Settings, TheDocumentedValuesAreTheDefaults)
{
    // Ties the documentation to the code: changing a default in only one of them fails here.
    EXPECT_TRUE(Parse(Base::ReadTextFile(VELMORA_SOURCE_DIR "/docs/settings.yaml")) == Settings());
    EXPECT_TRUE(Parse("") == Settings());
}

TEST(Settings, AFileOverridesWhatItNamesAndItsMistakesAreShown)
{
    // A server without a port gets 4601, and the time servers, which the text does not name, keep
    // their three defaults.
    const Settings settings = Parse("account_name: Ann\nreport_servers: [one, 'two:99']");
    EXPECT_EQ(settings.accountName, "Ann");
    EXPECT_THAT(settings.reportServers,
                testing::ElementsAre(Online::Endpoint{"one", 4601}, Online::Endpoint{"two", 99}));
    EXPECT_EQ(settings.timeServers.size(), 3U);

    // Each mistake stands on the second line, after a valid first one, so the error must give the
    // right line and not just the file.
    for (const char* line : {"acount_name: Ann", "time_servers: ['host:x']", "time_servers: host", "time_limit: 0"})
        EXPECT_THAT([&] { Parse(std::string("region: CN\n") + line); },
                    testing::ThrowsMessage<Base::Error>(testing::HasSubstr("settings.yaml:2")));
}

TEST(Settings, AFileWithNoEndIsRefusedUnread)
{
    const Testing::TempFolder folder;
    const std::string file = folder / "settings.yaml";
    Base::WriteFileAtomic(file, "account_name: Ann\n");
    ASSERT_EQ(truncate(file.c_str(), off_t{1} << 40), 0); // a terabyte that takes no room
    EXPECT_THAT([&] { Settings::Load(file); },
                testing::ThrowsMessage<Base::Error>(testing::HasSubstr("settings.yaml: the file is longer than")));
}

} // namespace
} // namespace Velmora

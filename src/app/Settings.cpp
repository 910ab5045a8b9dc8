#include "app/Settings.h"

#include "base/Error.h"
#include "base/Files.h"
#include "data/ClientCfg.h"
#include "online/net/NetworkTime.h"
#include "online/net/ReportSender.h"

#include <optional>
#include <yaml-cpp/yaml.h>

namespace Velmora {

using namespace Base;

namespace {

using Texts = std::vector<std::string>;

std::string TextOf(const YAML::Node& value)
{
    return value.IsNull() ? "" : value.as<std::string>();
}

Texts TextsOf(const YAML::Node& value)
{
    return value.IsNull() ? Texts() : value.as<Texts>();
}

void Apply(Settings& settings, const std::string& key, const YAML::Node& value)
{
    static constexpr std::pair<std::string_view, std::string Settings::*> TextSettings[] = {
        {"client_id", &Settings::clientId},
        {"client_token", &Settings::clientToken},
        {"backend_address", &Settings::backendAddress},
        {"region", &Settings::region},
        {"account_name", &Settings::accountName},
        {"text_key", &Settings::textKey},
        {"privacy_policy_link", &Settings::privacyPolicyLink},
        {"chat_group_link", &Settings::chatGroupLink},
        {"chat_server_link", &Settings::chatServerLink},
    };
    // A new plain text setting needs only a row in this table; the other kinds have their own
    // branches below.
    for (const auto& [name, field] : TextSettings) {
        if (name == key) {
            settings.*field = TextOf(value);
            return;
        }
    }

    if (key == "refused_accounts") {
        settings.refusedAccounts = TextsOf(value);
    } else if (key == "support_links") {
        settings.supportLinks = TextsOf(value);
    } else if (key == "time_servers") {
        settings.timeServers = TextsOf(value);
        // Parsed only for its errors: the result is dropped and the text is kept, whereas
        // report_servers keeps the parsed endpoints.
        for (const std::string& server : settings.timeServers)
            Online::Endpoint::Parse(server, Online::TimeServerPort);
    } else if (key == "report_servers") {
        for (const std::string& server : TextsOf(value))
            settings.reportServers.push_back(Online::Endpoint::Parse(server, Online::ReportSender::DefaultPort));
    } else if (key == "time_limit") {
        settings.timeLimit = value.as<double>();
        // Written as a negation so that NaN, which fails both comparisons, is refused too.
        if (!(settings.timeLimit >= 0.001 && settings.timeLimit <= 3600))
            Fail("must be between 0.001 and 3600 seconds");
    } else {
        Fail("there is no such setting");
    }
}

} // namespace

namespace {

std::optional<Settings>& Current()
{
    // Never deleted, so the settings can still be asked for while static objects are destroyed at
    // exit.
    static auto* current = new std::optional<Settings>;
    return *current;
}

} // namespace

Settings& Settings::I()
{
    // When Load throws, nothing is stored, and the next call reads the file again. The reference
    // returned is good until Forget.
    if (!Current())
        Current() = Load(ClientCfg::PERSISTENT_PATH() + "/settings.yaml");
    return *Current();
}

void Settings::Forget()
{
    Current().reset();
}

Settings Settings::Load(const std::string& path)
{
    Settings settings;
    if (!FileExists(path))
        return settings;

    std::string where = path;
    try {
        const YAML::Node root = YAML::Load(ReadTextFile(path));
        // An empty file reads as null; the loop then finds no entries and the defaults stand.
        if (!root.IsMap() && !root.IsNull())
            Fail("expected lines of the form \"name: value\"");
        for (const auto& entry : root) {
            const auto key = entry.first.as<std::string>();
            where = fmt::format("{}:{}: {}", path, entry.first.Mark().line + 1, key);
            Apply(settings, key, entry.second);
        }
    } catch (const std::exception& error) {
        Fail("{}: {}", where, error.what());
    }
    return settings;
}

} // namespace Velmora

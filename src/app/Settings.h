#pragma once

#include "online/net/Endpoint.h"

#include <string>
#include <vector>

namespace Velmora {

// How this install reaches the outside world. Every value has a working default; "settings.yaml" in the data folder
// overrides them, and docs/settings.yaml explains each. The player's own options are in GameData.
struct Settings {
    std::string clientId = "velmoralocal000001";
    std::string clientToken = "LocalPlatformNeedsNoSecret00000000000000";
    std::string backendAddress; // empty: a file in the data folder
    std::string region = "CN";
    std::string accountName; // empty: the system's user name
    std::vector<std::string> refusedAccounts;
    double timeLimit = 10; // seconds for a platform call or a download

    std::vector<std::string> timeServers{"0.pool.ntp.org", "1.pool.ntp.org", "2.pool.ntp.org"};
    std::vector<Online::Endpoint> reportServers;

    std::string textKey; // 32 characters for XmlUtils::Encrypt; empty: that cipher cannot be used

    // Web links. An empty one opens nothing.
    std::string privacyPolicyLink;
    std::string chatGroupLink;  // for players who read Simplified Chinese
    std::string chatServerLink; // for all others
    std::vector<std::string> supportLinks;

    // Read from the data folder on first use, and again after Forget.
    static Settings& I();
    // Drops what was read and changed since, when the game shuts down.
    static void Forget();
    // The defaults when there is no such file. Throws on an unknown key or a malformed value.
    static Settings Load(const std::string& path);

    bool operator==(const Settings&) const = default;
};

} // namespace Velmora

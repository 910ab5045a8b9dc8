#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

// The few settings that describe this client rather than the game's content.
namespace Velmora::ClientCfg {

constexpr std::string_view DESKTOP = "DESKTOP";
constexpr std::string_view EDITOR = "EDITOR";
constexpr std::string_view CONSOLE = "CONSOLE";
constexpr std::string_view PLATFORM = DESKTOP;

// The folder of the player's files, without a trailing separator. Throws before start-up has chosen one.
const std::string& PERSISTENT_PATH();

// The options that the game's rules see, one text for each with its values. The list is fixed: a bare "-fps", which
// leaves the frame rate to the saved settings whatever the process was started with.
const std::vector<std::string>& CommandLineArgs();

// Joins each option to its values: game -fps 60 -x gives "-fps 60" and "-x".
std::vector<std::string> GroupArguments(std::span<const std::string> arguments);

} // namespace Velmora::ClientCfg

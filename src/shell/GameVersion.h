#pragma once

// Shown on the title screen, stamped into run saves and sent with bug reports.
namespace Velmora::GameVersion {

inline constexpr const char* BuildVer = "1.0.12";
inline constexpr const char* ScripteVer = "1.0.12";
inline constexpr const char* ResVer = "1.0.12";

} // namespace Velmora::GameVersion

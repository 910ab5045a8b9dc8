#include "bake/sound/Score.h"

#include "bake/sound/Program.h"
#include "base/Error.h"

#include <filesystem>
#include <sstream>

namespace Bake {
namespace {

// It exits with 0 whatever it finds, and prints "Error in line-char 12-3 : ..." or the same with "Warning".
void RefuseComplaints(const std::string& printed, const std::string& sourcePath)
{
    constexpr std::string_view Marker = "in line-char ";
    std::string complaints;
    std::istringstream lines(printed);
    for (std::string line; std::getline(lines, line);) {
        if (const size_t at = line.find(Marker); at != std::string::npos) {
            const std::string rest = line.substr(at + Marker.size());
            complaints +=
                fmt::format("{}:{}{}\n", sourcePath, rest.substr(0, rest.find('-')), rest.substr(rest.find(':')));
        }
    }
    if (!complaints.empty())
        Base::Fail("{}", complaints);
}

} // namespace

void RenderScore(const std::string& sourcePath, const std::string& path, const std::string& scratch)
{
    const std::string midi = scratch + ".mid";
    const std::string wave = scratch + ".wav";
    std::filesystem::remove(midi);
    RefuseComplaints(RunProgram({"abc2midi", sourcePath, "-o", midi}, sourcePath), sourcePath);
    if (!std::filesystem::exists(midi))
        Base::Fail("{}:1: there is no tune; one starts with an X: line", sourcePath);

    // The low gain leaves room for many voices; the level is set afterwards.
    RunProgram({"fluidsynth", "-niq", "-g", "0.25", "-r", "44100", "-O", "s24", "-T", "wav", "-F", wave,
                VELMORA_SOUND_FONT, midi},
               sourcePath);
    // The synthesiser runs on for seconds after the last note, which would be a gap in a loop.
    RunProgram({"sox", "-R", wave, "-C", "4", path, "norm", "-3.5", "reverse", "silence", "1", "0.01", "-45d", "fade",
                "t", "0.02", "reverse"},
               sourcePath);
    std::filesystem::remove(midi);
    std::filesystem::remove(wave);
}

} // namespace Bake

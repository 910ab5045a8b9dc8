/*
 * Command-line entry that checks a content folder and prints the faults, one a line, with their
 * number last. It exits with success only when there are none; wrong usage and exceptions go to
 * stderr and count as failure.
 */
#include "app/Boot.h"
#include "check/Checks.h"

#include <cstdio>

using namespace Velmora;

int main(int argc, char** argv)
{
    if (argc < 2 || argc > 3) {
        fmt::print(stderr, "usage: velmora-check CONTENT_FOLDER [BAKED_FOLDER]\n");
        return EXIT_FAILURE;
    }
    try {
        Log::SetPrintLevel(LogLevel::Warning);
        // The assets come first, as CheckEverything looks things up in them.
        OpenContent(argc == 3 ? argv[2] : DefaultAssetFolder());
        const std::vector<std::string> faults = Check::CheckEverything(argv[1]);
        for (const std::string& fault : faults)
            fmt::print("{}\n", fault);
        fmt::print("velmora-check: {} faults\n", faults.size());
        return faults.empty() ? EXIT_SUCCESS : EXIT_FAILURE;
    } catch (const std::exception& error) {
        fmt::print(stderr, "velmora-check: {}\n", error.what());
        return EXIT_FAILURE;
    }
}

// The benchmark's own start, so that the game's code runs on the same heap as in the game.

#include "base/HugePages.h"

#include <benchmark/benchmark.h>

int main(int argc, char** argv)
{
    Base::HugePages::RestartWithHugeHeap(argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

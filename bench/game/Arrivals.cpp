// What happens once in a process. These come first among the game's benchmarks, and a repetition measures nothing new.

#include "data/CsvManager.h"
#include "game/BenchGame.h"
#include "game/Meter.h"
#include "screens/common/OpenScreen.h"
#include "screens/funmode/UIFunMode.h"
#include "screens/gallery/UIGallery.h"
#include "screens/glossary/UITerms.h"
#include "screens/lab/UILab.h"
#include "screens/lobby/UILobby.h"
#include "screens/lobby/UIShop.h"
#include "screens/newrun/UISelectCharacter.h"
#include "screens/newrun/UISelectDifficulty.h"
#include "screens/options/UIPause.h"
#include "screens/options/UISetting.h"
#include "screens/tutorial/UITutorial.h"
#include "workshop/UISkillViewOnly.h"
#include "workshop/editor/UISkillWorkshop.h"

#include <benchmark/benchmark.h>

namespace Velmora {
namespace {

// Runs nothing in its loop: it reports what BenchGame measured while it was constructed. The cost
// is in milliseconds and SetIterationTime takes seconds, hence the division.
void Launch(benchmark::State& state)
{
    const BenchGame::Launch& cost = BenchGame::I().LaunchCost();
    for ([[maybe_unused]] auto iteration : state)
        state.SetIterationTime(cost.logo / 1000);
    state.counters["preload_ms"] = cost.preload;
    // A peak never falls, so this figure describes the launch only as long as no heavier benchmark
    // has run before it.
    state.counters["resident_mb"] = Meter::PeakResidentMegabytes();
}

// All data and text tables, with those derived from them, into a manager of their own.
void Tables(benchmark::State& state)
{
    // Makes sure the game has booted before the meter starts, so that the boot is not counted as
    // loading tables.
    BenchGame::I();
    // Kept so that the game's own manager can be put back as the instance after the loop, for the
    // benchmarks that follow.
    const auto own = CsvManager::Instance;
    for ([[maybe_unused]] auto iteration : state) {
        const Meter load;
        const Ref<CsvManager> tables = Make<CsvManager>();
        tables->OnAdded();
        tables->Init();
        state.SetIterationTime(load.Milliseconds() / 1000);
    }
    CsvManager::Instance = own;
}

// Each counter is the longest frame, in milliseconds, of opening that screen or room. The time is the worst of them.
void FirstOpen(benchmark::State& state)
{
    BenchGame& game = BenchGame::I();
    // The empty type_identity argument only tells the lambda which screen class to open, and
    // `arguments` go on to that screen's ShowUI.
    const auto open = [&]<class Screen>(std::type_identity<Screen>, const char* id, auto... arguments) {
        const Meter click;
        auto& screen = OpenScreen<Screen>(id);
        screen.ShowUI(arguments...);
        game.Step();
        game.Paint();
        const double first = click.Milliseconds();
        // The first frame is timed together with creating and showing the screen, as a player
        // would feel it after a click. Run then gives the longest frame of the next half second,
        // and the larger of the two counts.
        state.counters[id] = std::max(first, game.Run(0.5f));
        UIManager::I().HideUIContent(screen);
    };
    for ([[maybe_unused]] auto iteration : state) {
        open(std::type_identity<UISelectCharacter>(), "UISelectCharacter");
        open(std::type_identity<UISelectDifficulty>(), "UISelectDifficulty", 1);
        open(std::type_identity<UISetting>(), "UISetting");
        open(std::type_identity<UIGallery>(), "UIGallery");
        open(std::type_identity<UITutorial>(), "UITutorial");
        open(std::type_identity<UITerms>(), "UITerms");
        open(std::type_identity<UILab>(), "UILab");
        open(std::type_identity<UIFunMode>(), "UIFunMode");

        // The five screens below are opened inside this battle, which ends only at ReturnToTitle.
        state.counters["room0"] = game.StartQuietBattle();
        open(std::type_identity<UIPause>(), "UIPause", true);
        open(std::type_identity<UILobby>(), "UILobby");
        open(std::type_identity<UIShop>(), "UIShop");
        open(std::type_identity<UISkillWorkshop>(), "UISkillWorkshop");
        open(std::type_identity<UISkillViewOnly>(), "UISkillViewOnly");
        game.ReturnToTitle();
        for (const Difficulty difficulty : {Difficulty::Two, Difficulty::Four}) {
            state.counters[fmt::format("room{}", static_cast<int>(difficulty))] = game.StartQuietBattle(difficulty);
            game.ReturnToTitle();
        }

        // Goes through all the counters, so each must hold a frame time in milliseconds. A counter
        // of another kind added before this point could be taken for the worst frame.
        double worst = 0;
        for (const auto& [name, counter] : state.counters)
            worst = std::max(worst, counter.value);
        state.SetIterationTime(worst / 1000);
    }
}

// With manual time the report uses what SetIterationTime was given. Timed in the usual way, Launch
// would show only the cost of an almost empty loop.
BENCHMARK(Launch)->Name("launch")->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(Tables)->Name("tables")->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(FirstOpen)->Name("first-open")->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace
} // namespace Velmora

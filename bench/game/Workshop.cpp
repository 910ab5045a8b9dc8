/*
 * Times single edits in the skill workshop on a large tree of organs. GrowTree builds the tree
 * through BenchGame::Plug, and the benchmark then takes its last organ off and puts it back in
 * turn, with one whole frame after each edit.
 */
#include "game/BenchGame.h"
#include "game/Meter.h"
#include "nodegraph/BrainNode.h"
#include "nodegraph/SkillNodeManager.h"
#include "progress/Player.h"
#include "screens/common/OpenScreen.h"
#include "workshop/editor/UISkillWorkshop.h"

#include <benchmark/benchmark.h>

namespace Velmora {
namespace {

// Fills the brain layer by layer with so many organs, and returns the last, which has no children.
SkillNode& GrowTree(BrainNode& brain, size_t organs)
{
    for (const Ref<SkillNode>& child : brain.Children())
        SkillNodeManager::I().DisconnectSkillNode(Player::I(), *child, false);
    // The list is also the queue of parents: `next` walks it in the order of growth, which fills
    // the tree by layers. It starts with the brain, so 60 organs make 61 entries.
    std::vector<SkillNode*> grown{&brain};
    for (size_t next = 0; grown.size() <= organs; ++next) {
        SkillNode& parent = *grown.at(next);
        const bool isTrigger = parent.SkillBigNodeType == SkillBigNodeType::Trigger;
        const int32_t id = isTrigger ? Organ::Urchin : &parent == &brain ? Organ::Spine : Organ::Nerve;
        for (int32_t slot = 0; slot < parent.MaxChildNodeCount && grown.size() <= organs; ++slot)
            grown.push_back(&BenchGame::Plug(parent, id, slot));
    }
    // The organ added last has not had its turn as a parent yet, so it is a leaf.
    return *grown.back();
}

// An iteration is one edit, an organ taken off the map or put back, and the whole frame that shows it.
void Workshop(benchmark::State& state)
{
    BenchGame& game = BenchGame::I();
    game.StartQuietBattle();
    SkillNode& leaf = GrowTree(*Player::I().Brains.at(0), 60);
    // Parent and slot are noted while the leaf is still attached, as a detached one can no longer
    // tell them.
    const SkillNode& parent = *leaf.ParentNode();
    const int32_t slot = IndexOf(parent.ChildNodes, &leaf);
    auto& workshop = OpenScreen<UISkillWorkshop>("UISkillWorkshop");
    workshop.ShowUI();
    game.Run(1);

    std::vector<double> times;
    for ([[maybe_unused]] auto iteration : state) {
        const Meter frame;
        // The first iteration detaches the leaf and the second puts it back, so an even number of
        // iterations ends with the tree complete. The draw calls below are counted on that
        // picture.
        if (leaf.ParentNode())
            workshop.DisconnectSkillNode(Require(workshop.IconOf(&leaf)), false);
        else if (!workshop.ConnectFromInventory(leaf, Require(workshop.SlotOf(&parent, slot))))
            Fail("the organ did not go back");
        game.Step();
        game.Paint();
        times.push_back(frame.Milliseconds());
        state.SetIterationTime(times.back() / 1000);
    }
    state.counters["median_ms"] = Percentile(times, 0.5);
    state.counters["p99_ms"] = Percentile(times, 0.99);
    state.counters["draw_calls"] = static_cast<double>(game.Paint().Batches().size());
    game.ReturnToTitle();
}

BENCHMARK(Workshop)->Name("workshop")->Iterations(400)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace
} // namespace Velmora

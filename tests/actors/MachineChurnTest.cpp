#include "actors/Room.h"
#include "framework/states/StateMachine.h"

namespace Velmora {
namespace {

using MachineChurnTest = Room;

// While the manager walks its machines and asks ahead for those it will reach, a tick may destroy, restart, re-index or
// replace the state of the very machines that it has asked for. Each is then ticked as it stands at its turn.
TEST_F(MachineChurnTest, TicksThatChangeTheMachinesAheadReadNothingStale)
{
    constexpr int Count = 24;
    std::vector<Ref<StateMachine>> machines;
    std::string log;
    for (int i = 0; i < Count; ++i)
        machines.push_back(Make<StateMachine>("churn" + std::to_string(i)));
    for (int i = 0; i < Count; ++i) {
        StateMachine& sm = *machines[i];
        const std::string name = std::to_string(i);
        sm.NewState("a").AsDefault().Run([&, i, name](State&, float) {
            log += "a" + name + " ";
            StateMachine& next = *machines[(i + 1) % Count];
            switch (i % 4) {
            case 0: AIExt::SMMgr->Del(machines[(i + 2) % Count]->Name); break;
            case 1:
                next.Trans().From("a").To("b").When([](State&) { return false; });
                next.Start();
                break;
            case 2: next.NewState("a").Run([&log, name](State&, float) { log += "new" + name + " "; }); break;
            default: machines[(i + 3) % Count]->Pause(); break;
            }
        });
        sm.NewState("b").Run([&log, name](State&, float) { log += "b" + name + " "; });
        sm.Trans().From("a").To("b").When([](State&) { return false; });
        AIExt::SMMgr->Add(sm);
        sm.Start();
    }
    // 0 destroys 2, which 1 starts again, and which ticks once more from the list that the walk took. 2 gives 3 a new
    // state in its place. 3 would pause 6, but its own state was replaced before its turn.
    AIExt::SMMgr->OnUpdate(0.1f);
    EXPECT_EQ(log,
              "a0 a1 a2 new2 a4 a5 a6 new6 a8 a9 a10 new10 a12 a13 a14 new14 a16 a17 a18 new18 a20 a21 a22 new22 ");
    for (int frame = 0; frame < 2; ++frame) {
        log.clear();
        AIExt::SMMgr->OnUpdate(0.1f);
        Object::DrainReleaseQueue();
        EXPECT_EQ(log, "a0 a1 new2 a4 a5 new6 a8 a9 new10 a12 a13 new14 a16 a17 new18 a20 a21 new22 ");
    }
}

} // namespace
} // namespace Velmora

/*
 * Drives skills and their timed tasks frame by frame, with chosen frame lengths, and checks what
 * runs in which frame. The cases are those where the set of skills or tasks changes during the
 * walk over it, where time is frozen, and where something finished has to start again. Ticker
 * counts its updates and can remove another skill from within one.
 */
#include "SkillsTest.h"
#include "nodegraph/effects/BuffEffectNode.h"
#include "shell/GameDriver.h"
#include "skills/SkillManager.h"
#include "skills/areas/AreaSkillAura.h"
#include "skills/timing/SkillTimeEX.h"

namespace Velmora {

namespace {

using Timers = SkillsTest;

// Counts its updates, and on the next one takes `leaver` away.
class Ticker final : public Skill {
public:
    int updates = 0;
    Ref<Skill> leaver;

    void OnUpdate(float /*deltaTime*/) override
    {
        ++updates;
        // The exchange empties `leaver` before the removal runs, so it happens once, and the
        // temporary Ref holds the skill until the call is over.
        if (leaver)
            SkillManager::I().RemoveSkill(std::exchange(leaver, {}));
    }
};

TEST_F(Timers, SkillsWithUpdatesGetEveryUnfrozenFrameWhateverIdleOnesAroundThemDo)
{
    const Ref<Skill> front = Make<Skill>();
    const Ref<Ticker> first = Make<Ticker>();
    const Ref<Skill> middle = Make<Skill>();
    const Ref<Ticker> last = Make<Ticker>();
    // The order matters: one idle skill stands before the tickers and one between them, so a
    // removal or a skipped skill shifts positions.
    for (Skill* skill : {front.Get(), static_cast<Skill*>(first.Get()), middle.Get(), static_cast<Skill*>(last.Get())})
        SkillManager::I().ActiveSkill(skill);
    Pass(1, 0.1f);
    EXPECT_FALSE(middle->UpdatesEachFrame());
    EXPECT_TRUE(last->UpdatesEachFrame());

    last->leaver = front; // the skills behind it move up under the walk
    Pass(2, 0.1f);
    first->FreezeTime = true;
    Pass(1, 0.1f);
    first->FreezeTime = false;
    Pass(1, 0.1f);
    // Five frames have passed, and `first` missed the frozen one.
    EXPECT_EQ(first->updates, 4);
    EXPECT_EQ(last->updates, 5);

    const Ref<Skill> again = Make<Skill>();
    SkillManager::I().ActiveSkill(again);
    SkillManager::I().RemoveSkill(middle);
    Pass(1, 0.1f);
    EXPECT_EQ(first->updates, 5);
    EXPECT_EQ(last->updates, 6);
}

TEST_F(Timers, ATickDropsItsExcessAndRunsOnceMoreBeforeTheEnd)
{
    const Ref<Skill> skill = Make<Skill>();
    std::string trace;
    // Frames of 0.06 reach the 0.1 tick at 0.12. The excess of 0.02 is dropped, so the next tick
    // comes at 0.24 and none at 0.30. The sixth frame, at 0.36, brings both a tick and the end, in
    // that order.
    SkillTimeEX::AddTimeTask(
        *skill, 0.35f, [&] { trace += "end"; }, 0.1f, [&] { trace += "t"; }, false);
    for (int frame = 0; frame < 7; ++frame) {
        Pass(1, 0.06f);
        trace += '.';
    }
    EXPECT_EQ(trace, ".t..t..tend..");
    EXPECT_TRUE(skill->TaskDic.Empty());
}

TEST_F(Timers, APauseStopsThemAndADetachEndsOnlyThoseThatAsk)
{
    const Ref<Skill> skill = Make<Skill>();
    SkillManager::I().ActiveSkill(skill);
    std::string ended;
    // The last argument decides whether the end still runs when the skill is detached before its
    // time.
    const std::string id = SkillTimeEX::AddTimeTask(
        *skill, 1, [&] { ended += "a"; }, false);
    SkillTimeEX::AddTimeTask(
        *skill, 1, [&] { ended += "b"; }, true);

    GameDriver::I().SetTimeFreeze(true);
    // Three seconds would be enough to end both tasks if the freeze let them through.
    Pass(3, 1);
    GameDriver::I().SetTimeFreeze(false);
    EXPECT_EQ(SkillTimeEX::CheckTaskRemainTime(id), 1);

    SkillManager::I().RemoveSkill(skill);
    // The second removal must not run the end again, and the frames after it show that "a" was
    // dropped and not just delayed.
    SkillManager::I().RemoveSkill(skill);
    Pass(3, 1);
    EXPECT_EQ(ended, "b");
}

TEST_F(Timers, ARecordThatIsReusedInMidFrameDoesNotInheritTheDueEnd)
{
    const Ref<Skill> skill = Make<Skill>();
    std::string second;
    int secondEnds = 0;
    bool thirdEnded = false;
    // `second` is captured by reference because its id is known only after the first task, which
    // uses this lambda, has been added.
    const auto replaceSecond = [&] {
        SkillTimeEX::RemovetimeTask(*skill, second);
        SkillTimeEX::AddTimeTask(
            *skill, 5, [&] { thirdEnded = true; }, true);
    };
    SkillTimeEX::AddTimeTask(*skill, 1, replaceSecond, false);
    second = SkillTimeEX::AddTimeTask(
        *skill, 1, [&] { ++secondEnds; }, false);
    // Both tasks fall due in this frame. The first one's end removes the second, whose due end
    // still runs once, and adds a third that may take over the freed record. The third has its own
    // 5 seconds to wait.
    Pass(1, 1);
    EXPECT_EQ(secondEnds, 1);
    EXPECT_FALSE(thirdEnded);
    Pass(5, 1);
    EXPECT_TRUE(thirdEnded);
}

TEST_F(Timers, AChangingAuraStartsOverEvenAfterItHasFinishedChanging)
{
    const struct {
        EnumDynamicScaleType type;
        float from, to;
    } cases[] = {{EnumDynamicScaleType::ChangeBig, 4, 10}, {EnumDynamicScaleType::ChangeSmall, 10, 4}};
    for (const auto& [type, from, to] : cases) {
        SCOPED_TRACE(static_cast<int>(type));
        const Ref<BuffEffectNode> node = Make<BuffEffectNode>();
        node->ScaleType = type;
        const Ref<AreaSkillAura> aura = Make<AreaSkillAura>();
        aura->Range = 10;
        aura->InitWithNode(*node);
        for (int round = 0; round < 2; ++round) {
            EXPECT_FLOAT_EQ(aura->GetRange(), from);
            // 200 frames at 60 a second are about 3.3 seconds, long enough for the change to
            // finish.
            Pass(200, 1.0f / 60);
            EXPECT_NEAR(aura->GetRange(), to, 0.001);
            // The second round needs the range to move again, so an aura that stopped changing has
            // to resume its updates.
            aura->ResetRange();
        }
    }
}

} // namespace

} // namespace Velmora

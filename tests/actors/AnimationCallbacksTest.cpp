/*
 * Follows animator callbacks from a state behaviour to the listeners. A behaviour looks for the
 * relay component on the animator's object, and the relay passes the call on to the list kept for
 * its type. The static Regist puts the relay there when none exists and reuses it afterwards, so
 * the tests vary whether registering comes before or after the state calls. Listeners append to
 * one shared string, which shows the order and the number of calls at once. The last test covers a
 * separate component that binds the name of a clip event to an action.
 */
#include "actors/animation/ActorAnimationStateEventBroadcast.h"
#include "actors/animation/AnimatorStateBehaviour.h"
#include "actors/animation/RelayStateBehaviours.h"
#include "engine/animation/Animator.h"

#include <gtest/gtest.h>

namespace Velmora {
namespace {

using Type = AnimatorStateBehaviour::StateType;

class AnimationCallbacksTest : public testing::Test {
protected:
    void TearDown() override { body->DestroyNow(); }

    // The listener adds its word, the layer and a space: Note("enter") called for layer 0 adds
    // "enter0 ". The word is captured as a copy, because the argument is often a temporary that is
    // gone before the call.
    AnimatorStateBehaviour::StateListener Note(const std::string& word)
    {
        return [this, word](const AnimatorStateInfo&, int layer) { heard += word + std::to_string(layer) + " "; };
    }

    // Has to stay above animator, since members are initialised in the order of their declaration
    // and animator is added to this object.
    Ref<SceneObject> body = SceneObject::Create("Body");
    Animator& animator = body->Add<Animator>();
    const AnimatorStateInfo state{};
    std::string heard;
};

TEST_F(AnimationCallbacksTest, OneRelayServesEveryListenerOfItsAnimatorInOrder)
{
    AnimatorStateBehaviour::Regist(animator, Type::OnStateExit, Note("first"));
    AnimatorStateBehaviour::Regist(animator, Type::OnStateExit, Note("second"));
    AnimatorStateBehaviour::Regist(animator, Type::OnStateEnter, Note("enter"));
    AnimatorStateBehaviour::Regist(animator, Type::OnStateUpdate, Note("update"));
    ASSERT_EQ(body->GetAll<AnimatorStateBehaviour>().size(), 1u);

    const Ref<GeneralAnimatorStateMachineBehaviour> states = Make<GeneralAnimatorStateMachineBehaviour>();
    // Each call uses a different layer, so the text also proves that the layer arrives unchanged.
    states->OnStateEnter(animator, state, 0);
    states->OnStateUpdate(animator, state, 1);
    states->OnStateExit(animator, state, 2);
    EXPECT_EQ(heard, "enter0 update1 first2 second2 ");
}

TEST_F(AnimationCallbacksTest, EachTypeReachesItsOwnListAndTheStateMachineTypesNeedTheRelayItself)
{
    // Pairs each type with the relay method that should reach its list. The listener writes the
    // number of its type, so a call that ends up in the wrong list shows a wrong digit.
    const struct {
        Type type;
        void (AnimatorStateBehaviour::*entry)(const AnimatorStateInfo&, int);
    } cases[] = {
        {Type::OnStateEnter, &AnimatorStateBehaviour::StateEnter},
        {Type::OnStateExit, &AnimatorStateBehaviour::StateExit},
        {Type::OnStateIK, &AnimatorStateBehaviour::StateIK},
        {Type::OnStateMove, &AnimatorStateBehaviour::StateMove},
        {Type::OnStateUpdate, &AnimatorStateBehaviour::StateUpdate},
    };
    for (const auto& each : cases)
        AnimatorStateBehaviour::Regist(animator, each.type, Note(std::to_string(static_cast<int>(each.type))));
    // Listeners of the two state machine types take a hash, not a state and a layer. Through the
    // static Regist they are dropped, and both lists stay empty.
    AnimatorStateBehaviour::Regist(animator, Type::OnStateMachineEnter, Note("lost"));
    AnimatorStateBehaviour::Regist(animator, Type::OnStateMachineExit, Note("lost"));
    AnimatorStateBehaviour& relay = *body->Get<AnimatorStateBehaviour>();
    for (const auto& each : cases) {
        (relay.*each.entry)(state, 9);
        // Reads the text and empties it in one step, so each round sees only its own call.
        EXPECT_EQ(std::exchange(heard, {}), std::to_string(static_cast<int>(each.type)) + "9 ");
    }
    EXPECT_TRUE(relay.onStateMachineEnter.Empty());
    EXPECT_TRUE(relay.onStateMachineExit.Empty());

    relay.Regist(Type::OnStateMachineExit, [this](int hash) { heard += "out" + std::to_string(hash); });
    relay.Regist(Type::OnStateExit, [this](int) { heard += "ignored"; });
    // Nothing listens to the entry, so 5 leaves no trace and only the exit adds "out7".
    relay.StateMachineEnter(5);
    relay.StateMachineExit(7);
    EXPECT_EQ(heard, "out7");
}

TEST_F(AnimationCallbacksTest, AStateOnAnObjectWithoutARelayReportsNothingUntilOneIsThere)
{
    const Ref<GainCellAniSM> gainCell = Make<GainCellAniSM>();
    // With no relay on the object, the call passes without effect and does not create one.
    gainCell->OnStateExit(animator, state, 0);
    EXPECT_EQ(body->Get<AnimatorStateBehaviour>(), nullptr);

    AnimatorStateBehaviour::Regist(animator, Type::OnStateExit, Note("late"));
    gainCell->OnStateExit(animator, state, 0);
    EXPECT_EQ(heard, "late0 ");
}

// The same whether or not anything in the process listens to updates yet: a state that skips its updates still finds
// the relay that came after its entry at its exit, and the first update listener hears the very next update.
TEST_F(AnimationCallbacksTest, AStateFindsALateRelayAtItsExitAndItsFirstUpdateListenerAtOnce)
{
    const Ref<GeneralAnimatorStateMachineBehaviour> states = Make<GeneralAnimatorStateMachineBehaviour>();
    states->OnStateEnter(animator, state, 0);
    states->OnStateUpdate(animator, state, 0);
    AnimatorStateBehaviour::Regist(animator, Type::OnStateExit, Note("exit"));
    states->OnStateUpdate(animator, state, 1);
    states->OnStateExit(animator, state, 2);

    AnimatorStateBehaviour::Regist(animator, Type::OnStateUpdate, Note("update"));
    EXPECT_TRUE(AnimatorStateBehaviour::UpdatesHeard());
    // The layers tell the calls apart: updates 0 and 1 came before there was an update listener
    // and are missing from the text, while update 3 is heard.
    states->OnStateUpdate(animator, state, 3);
    states->OnStateExit(animator, state, 4);
    EXPECT_EQ(heard, "exit2 update3 exit4 ");

    // A relay that replaces a destroyed one is found in its place.
    body->Get<AnimatorStateBehaviour>()->DestroyNow();
    AnimatorStateBehaviour::Regist(animator, Type::OnStateExit, Note("new"));
    states->OnStateUpdate(animator, state, 5);
    states->OnStateExit(animator, state, 6);
    // The old listeners went with the old relay, so update 5 is not heard and exit 6 appears once,
    // from the new listener.
    EXPECT_EQ(heard, "exit2 update3 exit4 new6 ");
}

TEST_F(AnimationCallbacksTest, AClipEventRunsTheActionLastBoundToItsKey)
{
    ActorAnimationStateEventBroadcast& broadcast = body->Add<ActorAnimationStateEventBroadcast>();
    broadcast.AddAction("NotifySkillCal", [this] { heard += "old "; });
    // A second action under the same key replaces the first, so "old" is never written.
    broadcast.AddAction("NotifySkillCal", [this] { heard += "new "; });
    broadcast.AddAction("SkillPreMotionEnd", [this] { heard += "wind-up "; });
    broadcast.NotifySkillCal();
    broadcast.SkillPreMotionEnd();
    // No action is bound to this event yet, so the call does nothing.
    broadcast.EvokeFailUI();
    EXPECT_EQ(heard, "new wind-up ");

    broadcast.AddAction("EvokeFailUI", [this] { heard += "lost"; });
    // An event given by name runs the same bound action and returns true, while a name with
    // nothing bound to it returns false.
    EXPECT_TRUE(broadcast.OnAnimationEvent("EvokeFailUI"));
    EXPECT_FALSE(broadcast.OnAnimationEvent("Footstep"));
    EXPECT_EQ(heard, "new wind-up lost");
}

} // namespace
} // namespace Velmora

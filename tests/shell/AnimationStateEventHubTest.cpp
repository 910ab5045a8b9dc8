/*
 * Checks which animation states are turned into events on the event hub when they end. One
 * listener writes a word for each event into a shared string, and that string is compared after a
 * state has been entered and ended. It is cleared for every case, so a missing, wrong or doubled
 * event shows up as a different text.
 */
#include "shell/AnimationStateEventHub.h"

#include "shell/EventHub.h"

#include <gtest/gtest.h>

using namespace Velmora;

namespace {

TEST(AnimationStateEventHub, RaisesOneEventForTheEndOfEachKnownState)
{
    const Ref<SceneObject> listener = Make<SceneObject>("Listener");
    std::string heard;
    // The word is copied into the handler because the parameter is gone when this call returns;
    // the string is shared by reference, so all handlers write to the same one.
    const auto hear = [&](Event<const std::string&>& event, std::string word) {
        event.Add(listener, [&heard, word](const std::string& token) { heard += word + " " + token; });
    };
    EventHub& hub = EventHub::I();
    hear(hub.OnAttackEnd, "attacked");
    hear(hub.OnDodgeRollEnd, "dodged");
    hear(hub.OnDieAnimationEnd, "died");
    hear(hub.OnReBornAnimationEnd, "reborn");
    hear(hub.OnActorBornAnimationEnd, "born");
    hear(hub.OnActorSkillAnimationEnd, "cast");

    // Three skill states lead to one event. The last two rows expect silence: "idle" has no event,
    // and "Death" shows that case matters.
    const std::pair<std::string, std::string> cases[] = {{"attack", "attacked u"},
                                                         {"dodge", "dodged u"},
                                                         {"death", "died u"},
                                                         {"reborn", "reborn u"},
                                                         {"born", "born u"},
                                                         {"skill", "cast u"},
                                                         {"skill1", "cast u"},
                                                         {"skill2", "cast u"},
                                                         {"idle", ""},
                                                         {"Death", ""}};
    for (const auto& [state, expected] : cases) {
        heard.clear();
        // Entering must raise nothing. If it did, "attack" would give "attacked uattacked u".
        AnimationStateEventHub::I().Register(state, AnimationStatesStates::Enter, "u");
        AnimationStateEventHub::I().Register(state, AnimationStatesStates::End, "u");
        EXPECT_EQ(heard, expected) << state;
    }
}

} // namespace

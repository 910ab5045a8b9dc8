#pragma once

#include "actors/animation/AnimationNames.h"
#include "engine/animation/AnimationEventListener.h"
#include "shell/Prelude.h"

namespace Velmora {

// Sits beside an animator and runs the action bound to each of the clip events in AnimationMotionEvent.
class ActorAnimationStateEventBroadcast final : public Behaviour, public AnimationEventListener {
public:
    // Replaces an earlier action of the same key.
    void AddAction(const std::string& eventKey, std::function<void()> action);
    void InVokeAction(const std::string& key);

    void SkillPreMotionEnd() { InVokeAction(AnimationMotionEvent::SkillPreMotionEnd); }
    void NotifySkillCal() { InVokeAction(AnimationMotionEvent::NotifySkillCal); }
    void EvokeFailUI() { InVokeAction(AnimationMotionEvent::NofityShowFailResult); }

    bool OnAnimationEvent(std::string_view name) override;

private:
    OrderedMap<std::string, std::function<void()>> DictionaryAction;
};

} // namespace Velmora

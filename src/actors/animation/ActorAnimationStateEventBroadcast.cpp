/*
 * Keeps one action per key and runs it when its clip event arrives; an event with one of the three
 * known names counts as handled even when nothing is bound.
 */
#include "actors/animation/ActorAnimationStateEventBroadcast.h"

namespace Velmora {

void ActorAnimationStateEventBroadcast::AddAction(const std::string& eventKey, std::function<void()> action)
{
    DictionaryAction.Set(eventKey, std::move(action));
}

void ActorAnimationStateEventBroadcast::InVokeAction(const std::string& key)
{
    const std::function<void()>* bound = DictionaryAction.Find(key);
    // An empty function can be bound as well, and calling it would throw.
    if (!bound || !*bound)
        return;
    const std::function<void()> action = *bound; // it may bind another in its place
    action();
}

bool ActorAnimationStateEventBroadcast::OnAnimationEvent(std::string_view name)
{
    if (name != AnimationMotionEvent::SkillPreMotionEnd && name != AnimationMotionEvent::NotifySkillCal &&
        name != AnimationMotionEvent::NofityShowFailResult)
        return false;
    InVokeAction(std::string(name));
    return true;
}

} // namespace Velmora

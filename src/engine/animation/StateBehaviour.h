#pragma once

#include "base/Object.h"
#include "engine/animation/AnimatorStateInfo.h"

#include <string>

namespace Engine {

using namespace Base;

class Animator;

// Code that a controller attaches to a state by name. Every animator has its own instances, so a behaviour may keep
// notes between callbacks. A callback may play another state, or deactivate or release the animator's object.
class StateBehaviour : public Object {
public:
    virtual void OnStateEnter(Animator& /*animator*/, const AnimatorStateInfo& /*state*/, int /*layer*/) {}
    // Each update between the entry and the exit.
    virtual void OnStateUpdate(Animator& /*animator*/, const AnimatorStateInfo& /*state*/, int /*layer*/) {}
    // At most once for each entry: at a transition, or at the end of a clip that does not loop.
    virtual void OnStateExit(Animator& /*animator*/, const AnimatorStateInfo& /*state*/, int /*layer*/) {}
};

// The state behaviours that content may name. They must be entered before a controller that names them is loaded.
namespace StateBehaviours {

using Factory = Ref<StateBehaviour> (*)();

void Add(const std::string& name, Factory factory);
// Null for an unknown name.
Factory Find(const std::string& name);

template <class T>
void Add(const std::string& name)
{
    Add(name, []() -> Ref<StateBehaviour> { return Make<T>(); });
}

} // namespace StateBehaviours

} // namespace Engine

#pragma once

#include "shell/GameFwd.h"
#include "shell/Prelude.h"
#include "skills/timing/ITimeTask.h"

namespace Velmora {

// Whatever acts in battle outside the organ graph: buffs, talents, areas, beams and the behaviours of map objects.
// SkillManager makes a skill live and takes it down again, after which it may be attached anew. A skill may remove
// itself in the middle of one of its own methods.
class Skill : public Object, public ITimeTask {
public:
    Ref<Actor> Releaser; // may be none, and may have left the room
    bool CanAddHitEffect = true;
    bool Attach = false;     // between OnAttach and OnDetach
    bool FreezeMsg = false;  // mutes the skill's event handlers
    bool FreezeTime = false; // stops its updates and its cooldown, but not its timer tasks

    // Overrides call the base first.
    virtual void OnAttach();
    // Stops the skill's timer tasks and ends all its listening.
    virtual void OnDetach();
    virtual void OnRemoveTask();

    virtual bool CanDamageTarget(const Actor& /*target*/) const { return true; }
    // Once in every frame of game time, while attached. A kind with nothing to do here keeps this one, which tells the
    // clock to stop asking; an override therefore does not call it.
    virtual void OnUpdate(float /*deltaTime*/) { m_idle = true; }
    // False once OnUpdate has shown that this kind does nothing there.
    bool UpdatesEachFrame() const { return !m_idle; }
    void AddHitEffect(Actor& /*target*/, int32_t /*layerNum*/, SkillHitWrap* /*hitWrap*/) {}

    // True when no battle is running.
    static bool BattleEnd();

protected:
    // Calls one of this skill's methods on each raise, until the skill is detached.
    template <class Kind, class... Args>
    void Listen(Event<Args...>& event, void (Kind::*method)(Args...))
    {
        Listen(event, [self = static_cast<Kind*>(this), method](Args... args) { (self->*method)(args...); });
    }

    // The same for a lambda, which may capture `this`.
    template <class Function, class... Args>
    void Listen(Event<Args...>& event, Function handler)
    {
        const EventToken token = event.Add(this, [this, handler](Args... args) {
            if (!FreezeMsg)
                handler(args...);
        });
        m_subscriptions.push_back({&event, token});
    }

    // Listens for actors, bullets, areas and buff effects leaving the scene.
    void ListenForLeavingObjects(const std::function<void(const SceneObject&)>& handler);

private:
    struct Subscription {
        Base::Detail::ListenerList* event;
        EventToken token;
    };

    std::vector<Subscription> m_subscriptions;
    bool m_idle = false;
};

} // namespace Velmora

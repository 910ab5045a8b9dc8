#pragma once

#include "framework/core/SingletonObj.h"
#include "shell/events/ActorEvents.h"
#include "shell/events/ActorViewEvents.h"
#include "shell/events/AnimationEvents.h"
#include "shell/events/AreaEvents.h"
#include "shell/events/AttackEvents.h"
#include "shell/events/BattleFlowEvents.h"
#include "shell/events/BuffEvents.h"
#include "shell/events/HealthEvents.h"
#include "shell/events/LevelEvents.h"
#include "shell/events/MetaEvents.h"
#include "shell/events/NodeEffectEvents.h"
#include "shell/events/NodeGraphEvents.h"
#include "shell/events/PlayerInputEvents.h"
#include "shell/events/RewardEvents.h"
#include "shell/events/SkillEvents.h"

namespace Velmora {

// The switchboard through which the game's folders talk without knowing each other. Listen with
// `EventHub::I().OnX += Handler(this, &C::OnX)` and raise with the `Notify...` method beside the slot; both live in
// the topic's header under shell/events, which is the only place to touch for a new event.
//
// Handlers run in the order of subscription, and a raise calls those that were subscribed when it began. Arguments
// taken by non-const reference are shared by all handlers, so the last writer wins. An exception ends the raise, and
// the rest of its sequence, and reaches the raiser. Arguments are good for the duration of the raise only.
class EventHub final : public SingletonObj<EventHub>,
                       public PlayerInputEvents,
                       public RewardEvents,
                       public NodeGraphEvents,
                       public NodeEffectEvents,
                       public AnimationEvents,
                       public ActorEvents,
                       public ActorViewEvents,
                       public HealthEvents,
                       public SkillEvents,
                       public BuffEvents,
                       public AttackEvents,
                       public AreaEvents,
                       public BattleFlowEvents,
                       public LevelEvents,
                       public MetaEvents {
public:
    // Out of line, so that the files that include the hub need not compile the set-up of every slot.
    EventHub();
    ~EventHub();

    using ActorViewEvents::NotifyOnAddActorEffect;
    using BuffEvents::NotifyOnAddActorEffect;
};

} // namespace Velmora

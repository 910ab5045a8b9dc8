/*
 * Listens to the event hub on behalf of the actor views and hands each event to the one view it
 * concerns. The constructor adds the handlers once, and each looks its view up when the event
 * comes, so views may be bound and unbound at any time in between. Most handlers want an active
 * view and drop the event otherwise; those that go through BoundView also reach a view that has
 * been released. The handlers hold the router by a bare pointer, so it has to stand as long as the
 * hub may call them.
 */
#include "actors/view/ActorViewRouter.h"

#include "actors/view/ActorObj.h"
#include "actors/view/OrganObj.h"
#include "battlefield/MapScene.h"
#include "battlefield/MapSceneManager.h"
#include "progress/Player.h"
#include "shell/EventHub.h"
#include "skills/buffs/ActorBuff.h"
#include "skills/damage/DamageCalcResult.h"

namespace Velmora {

ActorViewRouter::ActorViewRouter()
{
    RouteLifeEvents();
    RouteStatusEvents();
    RouteMovementEvents();
    RouteOrganEvents();
}

void ActorViewRouter::Bind(ActorObj& view)
{
    // The view must have its actor by now, since the actor's token is the key. A second view bound
    // under the same token takes the place of the first.
    m_views[view.Actor->UID] = view;
}

void ActorViewRouter::Unbind(ActorObj& view)
{
    if (!view.Actor)
        return;
    // The player's record is used again, and may have a newer view by now.
    const auto found = m_views.find(view.Actor->UID);
    // If view A and then view B were bound under one token, unbinding A meets B's serial here and
    // leaves the entry alone. Erasing by token only would cut B off from its events.
    if (found != m_views.end() && found->second.Serial() == view.Serial())
        m_views.erase(found);
}

ActorObj* ActorViewRouter::BoundView(const std::string& token) const
{
    const auto found = m_views.find(token);
    return found == m_views.end() ? nullptr : found->second.Get();
}

ActorObj* ActorViewRouter::ActiveView(const std::string& token) const
{
    ActorObj* view = BoundView(token);
    return view && view->active ? view : nullptr;
}

ActorObj* ActorViewRouter::ActiveView(const Actor* actor) const
{
    if (!actor)
        return nullptr;
    // The room knows the view of whoever stands in it, and answers sooner than a token can be hashed.
    const MapScene* scene = MapSceneManager::CurMapScene;
    ActorObj* view = scene ? scene->GetActorObj(*actor) : nullptr;
    // The room may have no view for the actor, or an inactive one. The table is then asked as
    // well, so an actor outside the current room is still reached while its bound view is active.
    return view && view->active ? view : ActiveView(actor->UID);
}

void ActorViewRouter::RouteLifeEvents()
{
    // Turns a method without arguments into a handler that takes a token. The inner lambda copies
    // the router pointer and the method, so it stays valid after this function and its local
    // helper are gone.
    const auto toActiveView = [this](void (ActorObj::*handler)()) {
        return [this, handler](const std::string& token) {
            if (ActorObj* view = ActiveView(token))
                (view->*handler)();
        };
    };
    EventHub& hub = EventHub::I();
    hub.OnActorBornAnimationEnd.Add(toActiveView(&ActorObj::OnActorBornAnimationEnd));
    hub.OnReBornAnimationEnd.Add(toActiveView(&ActorObj::RebornEnd));
    hub.OnActorSkillAnimationEnd.Add(toActiveView(&ActorObj::OnActorSkillAnimationEnd));
    hub.OnDieAnimationEnd.Add(toActiveView(&ActorObj::ReleaseActorObj));

    hub.OnPlayerGainlootAni.Add([this](Actor& actor) {
        if (ActorObj* view = ActiveView(&actor))
            view->PlayerStateAnimation(AnimationStateName::GainLoot);
    });
    hub.OnActorFireSkill.Add([this](Actor* attacker, SkillNode&) {
        // Only an attacker with a SummonEffectNode plays the skill clip from here. The null test
        // comes first, as the event may carry no attacker.
        if (ActorObj* view = attacker && attacker->SummonEffectNode ? ActiveView(attacker) : nullptr)
            view->PlayerStateAnimation(AnimationStateName::Skill);
    });
}

void ActorViewRouter::RouteStatusEvents()
{
    EventHub& hub = EventHub::I();
    // These two also reach a released view: an enemy without a death clip explodes after its release.
    hub.OnAddActorEffect.Add([this](Actor& actor, const std::string& name, bool ignoreTimeFreeze) {
        if (ActorObj* view = BoundView(actor.UID))
            view->OnAddActorEffect(name, ignoreTimeFreeze);
    });
    hub.OnRemoveActorBuff.Add([this](ActorBuff& buff) {
        // The owner is tested here because BoundView needs a token. The handlers below pass the
        // pointer to ActiveView, which does that test itself.
        if (ActorObj* view = buff.Owner ? BoundView(buff.Owner->UID) : nullptr)
            view->OnRemoveActorBuff(buff);
    });

    hub.OnAddActorBuff.Add([this](ActorBuff& buff) {
        if (ActorObj* view = ActiveView(buff.Owner))
            view->OnAddActorBuff(buff);
    });
    hub.OnSkillBuffOutburst.Add([this](ActorBuff& buff) {
        if (ActorObj* view = ActiveView(buff.Owner))
            view->OnSkillBuffOutburst(buff);
    });
    hub.OnActorFreeze.Add([this](Actor& actor, bool freeze) {
        if (ActorObj* view = ActiveView(&actor))
            view->OnActorFreeze(freeze);
    });
    hub.EnterPhasedState.Add([this](Actor& actor, bool enter) {
        if (ActorObj* view = ActiveView(&actor))
            view->EnterPhasedState(enter);
    });
    hub.OnExcuteDamageResult.Add([this](DamageCalcResult& result) {
        if (ActorObj* view = ActiveView(result.Damaged))
            view->OnExcuteDamageResult();
    });
}

void ActorViewRouter::RouteMovementEvents()
{
    EventHub& hub = EventHub::I();
    hub.OnNotifyActorAIMove.Add([this](Actor& actor, float x, float y) {
        if (ActorObj* view = ActiveView(&actor))
            view->OnNotifyActorAIMove({x, y});
    });
    hub.OnNotifyActorAIKeepMoving.Add([this](Actor& actor, bool moving) {
        if (ActorObj* view = ActiveView(&actor))
            view->OnNotifyActorAIKeepMoving(moving);
    });
    hub.OnNotifyActorAIEscape.Add([this](Actor& actor, float x, float y) {
        if (ActorObj* view = ActiveView(&actor))
            view->OnNotifyActorAIEscape({x, y});
    });
    hub.OnRepel.Add([this](Actor& actor, Vector2 aimPos) {
        if (ActorObj* view = ActiveView(&actor))
            view->OnRepel(aimPos);
    });
}

void ActorViewRouter::RouteOrganEvents()
{
    EventHub& hub = EventHub::I();
    hub.OnAddOrganEffect.Add([this](Player& player) {
        if (ActorObj* view = ActiveView(&player))
            view->Organs.OnAddOrganEffect(player);
    });
    hub.PlayActorStateAni.Add([this](const std::string& token, EntityState& state) {
        if (ActorObj* view = ActiveView(token))
            view->Organs.PlayActorStateAni(state);
    });
    hub.OnAnimationFreeze.Add([this](const std::string& token, bool freeze) {
        if (ActorObj* view = ActiveView(token))
            view->Organs.OnAnimationFreeze(freeze);
    });
    hub.OnRemoveOrganObj.Add([this](OrganObj& organ) {
        // Not ActiveView: an inactive view must drop the organ from its list too.
        if (ActorObj* view = organ.OwnerActor ? BoundView(organ.OwnerActor->UID) : nullptr)
            view->Organs.OnRemoveOrganObj(organ);
    });
}

} // namespace Velmora

/*
 * Runs the attach and detach cycle that skills share: Listen collects subscriptions while a skill
 * is live, and OnDetach ends its timer tasks and then those subscriptions.
 */
#include "skills/Skill.h"

#include "actors/effects/ActorEffectCtrl.h"
#include "actors/view/ActorObj.h"
#include "battlefield/MapScene.h"
#include "battlefield/MapSceneManager.h"
#include "battlefield/bullets/BulletObj.h"
#include "battlefield/effects/AreaEffect.h"
#include "shell/EventHub.h"
#include "skills/timing/SkillTimeEX.h"

namespace Velmora {

void Skill::OnAttach()
{
    Attach = true;
}

void Skill::OnDetach()
{
    Attach = false;
    OnRemoveTask();
    // The member list is emptied before the walk, so the skill can be attached anew without old
    // tokens.
    for (const Subscription& subscription : std::exchange(m_subscriptions, {}))
        subscription.event->Remove(subscription.token);
}

void Skill::OnRemoveTask()
{
    for (const std::string& id : TaskDic.Keys())
        SkillTimeEX::RemovetimeTask(*this, id);
}

bool Skill::BattleEnd()
{
    const MapScene* scene = MapSceneManager::CurMapScene;
    // Having no current scene counts as an ended battle.
    return !scene || scene->BattleEnd;
}

void Skill::ListenForLeavingObjects(const std::function<void(const SceneObject&)>& handler)
{
    // The events carry different object types; taking the Behaviour base lets one lambda serve
    // them all.
    const auto relay = [handler](const Behaviour& leaving) { handler(leaving.Owner()); };
    EventHub& hub = EventHub::I();
    Listen(hub.OnActorObjDestory, relay);
    Listen(hub.OnBulletReleased, relay);
    Listen(hub.OnRemoveAreaObj, relay);
    Listen(hub.OnRemoveActorBuffObj, relay);
}

} // namespace Velmora

/*
 * Takes the actors, skills and loose effects of a scene off the field. Clear first hands the views
 * whose removal is to be waited for to RemoveActorCache, which the manager polls, and then lets
 * ClearActor remove the actors. The order matters, since ClearActor empties or changes the same
 * lists that Clear reads.
 */
#include "battlefield/MapScene.h"

#include "actors/ActorManager.h"
#include "actors/view/ActorObj.h"
#include "battlefield/MapSceneManager.h"
#include "battlefield/scene/DamageNumbers.h"
#include "battlefield/scene/TrainingDummies.h"
#include "progress/Player.h"
#include "shell/EventHub.h"
#include "skills/SkillManager.h"
#include "skills/areas/AreaSkill.h"

namespace Velmora {

// The scene's share in clearing the field after a battle.

namespace {

// A copy, since removing a view changes the lists.
std::vector<Ref<ActorObj>> Selected(std::vector<Ref<ActorObj>> views, bool containPlayer)
{
    if (!containPlayer)
        std::erase_if(views, [](const Ref<ActorObj>& view) { return view->Actor->Is<Player>(); });
    return views;
}

} // namespace

void MapScene::Clear(bool containPlayer, bool noAni)
{
    OrderedSet<Ref<ActorObj>>& awaited = MapSceneManager::I().RemoveActorCache;
    for (const std::vector<Ref<ActorObj>>& views : {ActorDic.Values(), HideObjs, BorningActors})
        for (const Ref<ActorObj>& view : Selected(views, containPlayer))
            awaited.Add(view);
    // A view already dying is awaited only if it is the player's. Others are released at once in
    // training or without animation, and otherwise get no call here.
    for (const Ref<ActorObj>& view : Selected(DeathingActors, containPlayer)) {
        if (view->Actor->Is<Player>())
            awaited.Add(view);
        else if (IsTrainMode() || noAni)
            view->ReleaseActorObj();
    }

    ClearActor(containPlayer, noAni);
    m_damageNumbers->Clear();
    m_dummies->StopWaiting();
    NoSkillEffects.clear();
}

void MapScene::ClearActor(bool containPlayer, bool noAni)
{
    const std::string reason = noAni ? "noani" : "sceneclear";
    for (const Ref<ActorObj>& view : Selected(ActorDic.Values(), containPlayer))
        ActorManager::I().RemoveActor(*view->Actor, reason);
    // The exchange empties the member while the loop keeps the old views. Without containPlayer
    // the player's view leaves the list too, though no removal is asked for it.
    for (const Ref<ActorObj>& view : Selected(std::exchange(HideObjs, {}), containPlayer))
        ActorManager::I().RemoveActor(*view->Actor, reason);
    // A view still being born is not in ActorDic yet, so it is announced by its own event.
    for (const Ref<ActorObj>& view : Selected(std::exchange(BorningActors, {}), containPlayer))
        EventHub::I().NotifyOnRemoveBorningActor(*view);
    // Cleared last, so that views which OnRemoveActor appends during the removals above are
    // dropped as well.
    DeathingActors.clear();
}

void MapScene::ClearMapSkillAndEffect()
{
    for (const Ref<AreaSkill>& skill : AreaEffectDic.Keys())
        SkillManager::I().RemoveAreaSkill(*skill);
    // A snapshot, as destroying a child may change the list being walked.
    for (const Ref<SceneObject>& effect : SnapshotOf(NoLogicEffect->Children()))
        effect->Destroy();
}

} // namespace Velmora

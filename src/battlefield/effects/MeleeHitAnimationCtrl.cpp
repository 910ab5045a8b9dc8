/*
 * Lets an animation clip decide when a melee swing hits and when it is over. The clip's event
 * arrives directly or through MeleeAniMessage from a child object, and leads to the base's hit
 * report; the exits of the states lead to End.
 */
#include "battlefield/effects/MeleeHitAnimationCtrl.h"

#include "battlefield/MapScene.h"
#include "data/assets/AssetManager.h"
#include "engine/animation/Animator.h"

namespace Velmora {

PoolItem<MeleeHitAnimationCtrl> MeleeHitAnimationCtrl::Pool::CreateNewOne(const std::string& groupName)
{
    const SceneObject* object = AssetManager::LoadMeleeEffect(groupName, true, MapScene::NotDestoryTran());
    const std::optional<std::string> fallback = DefaultLookOf(groupName);
    // The default look is tried just when the wanted one is missing and the name has a default.
    if (!object && fallback)
        object = AssetManager::LoadMeleeEffect(*fallback, true, MapScene::NotDestoryTran());
    if (object)
        return object->Get<MeleeHitAnimationCtrl>();
    Log::Error("can not find skill MeleeHitAnimationCtrl part {}",
               fallback ? *fallback + ", orlname = " + groupName : groupName);
    return nullptr;
}

void MeleeHitAnimationCtrl::Bind(Fields& fields)
{
    fields.Optional("HasDeathAni", HasDeathAni);
}

bool MeleeHitAnimationCtrl::OnAnimationEvent(std::string_view name)
{
    // Other events are reported as not handled.
    if (name != "NotifyCalMeleeSkillDamage")
        return false;
    NotifyCalMeleeSkillDamage();
    return true;
}

void MeleeHitAnimationCtrl::IdleEnd()
{
    // With a death animation the swing has to outlast its idle state, and DeathEnd finishes it.
    if (!HasDeathAni)
        End();
}

void MeleeHitAnimationCtrl::DeathEnd()
{
    Animator->speed = 0;
    End();
}

void MeleeHitAnimationCtrl::ReturnToPool()
{
    GroupObjectPool<MeleeHitAnimationCtrl>::I().Release(*this);
}

bool MeleeAniMessage::OnAnimationEvent(std::string_view name)
{
    return Require(Owner().GetInParents<MeleeHitAnimationCtrl>()).OnAnimationEvent(name);
}

} // namespace Velmora

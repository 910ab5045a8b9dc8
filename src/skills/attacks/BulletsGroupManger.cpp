/*
 * Shares hit and tracking records among the bullets that carry the same BulletsGroupHashcode.
 * AddBulletGroup writes that id into the bullet and opens the group on first use, so it has to run
 * before a check can find a group. RemoveBullet drops the record together with its last bullet,
 * and the hits are forgotten with it.
 */
#include "skills/attacks/BulletsGroupManger.h"

#include "actors/Actor.h"
#include "battlefield/bullets/BulletObj.h"
#include "framework/collections/FC.h"

namespace Velmora {

void BulletsGroupManger::AddBulletGroup(const std::string& GroupID, BulletObj* obj)
{
    if (!obj) {
        Log::Error("can not add null BulletObj");
        return;
    }
    obj->BulletsGroupHashcode = GroupID;
    BulletsGroupsDic.GetOrAdd(GroupID).Bullets.emplace_back(obj);
}

void BulletsGroupManger::RemoveBullet(BulletObj& bulletObj)
{
    const std::string& id = bulletObj.BulletsGroupHashcode;
    if (id.empty())
        Log::Error("uninit bullet at CheckBulletCanEffect");
    if (BulletsGroup* group = BulletsGroupsDic.Find(id)) {
        RemoveFirst(group->Bullets, &bulletObj);
        if (group->Bullets.empty())
            BulletsGroupsDic.Remove(id);
    }
}

void BulletsGroupManger::ClearBulletHitCount(BulletObj& bulletObj)
{
    if (bulletObj.BulletsGroupHashcode.empty())
        return;
    // Leaving has to come first: RemoveBullet finds the old group by the id that AddBulletGroup
    // overwrites.
    RemoveBullet(bulletObj);
    AddBulletGroup(FC::CreateUID(), &bulletObj);
}

bool BulletsGroupManger::CheckBulletCanEffect(BulletObj& bulletObj, Actor& target)
{
    // Answered before any lookup, so such a hit is not counted against the group.
    if (bulletObj.ignoreGroupEffectCheck)
        return true;
    BulletsGroup* group = GroupOf(bulletObj, "CheckBulletCanEffect");
    if (!group)
        return false;
    // With a limit of 1, the first bullet to reach an actor finds 0, raises it to 1 and hits; the
    // next one of the group finds 1 and is turned away.
    int32_t& hits = group->HitActorTimes.GetOrAdd(target);
    if (hits >= BulletsGroup::MaxHitTimes)
        return false;
    ++hits;
    return true;
}

bool BulletsGroupManger::CheckCanTrack(BulletObj& bulletObj, Actor& target, bool IfTrueAddToList)
{
    BulletsGroup* group = GroupOf(bulletObj, "CheckCanTrack");
    if (!group)
        return false;
    // Add claims the actor and answers in one step; the other branch asks without claiming.
    return IfTrueAddToList ? group->TrackActors.Add(target) : !group->TrackActors.Contains(target);
}

BulletsGroup* BulletsGroupManger::GroupOf(const BulletObj& bullet, const char* check)
{
    if (bullet.BulletsGroupHashcode.empty()) {
        Log::Error("uninit bullet at {}", check);
        return nullptr;
    }
    BulletsGroup* group = BulletsGroupsDic.Find(bullet.BulletsGroupHashcode);
    if (!group)
        Log::Error("unknow BulletObj");
    return group;
}

} // namespace Velmora

#pragma once

#include "framework/core/SingletonObj.h"
#include "shell/GameFwd.h"
#include "shell/Prelude.h"

namespace Velmora {

// The bullets of one volley, and the actors that they have hit or are homing in on.
struct BulletsGroup {
    static constexpr int32_t MaxHitTimes = 1;

    std::vector<Ref<BulletObj>> Bullets;
    OrderedMap<Weak<Actor>, int32_t> HitActorTimes;
    OrderedSet<Weak<Actor>> TrackActors;
};

// Makes the bullets of a volley hit each actor once between them, and spread over their targets. A bullet that is in
// no volley is an error, and may neither hit nor track.
class BulletsGroupManger final : public SingletonObj<BulletsGroupManger> {
public:
    void AddBulletGroup(const std::string& GroupID, BulletObj* obj);
    // A volley goes with its last bullet.
    void RemoveBullet(BulletObj& bulletObj);
    // Moves the bullet into a volley of its own, so that it can hit again.
    void ClearBulletHitCount(BulletObj& bulletObj);

    // A yes counts as a hit.
    bool CheckBulletCanEffect(BulletObj& bulletObj, Actor& target);
    bool CheckCanTrack(BulletObj& bulletObj, Actor& target, bool IfTrueAddToList);

    OrderedMap<std::string, BulletsGroup> BulletsGroupsDic;

private:
    BulletsGroup* GroupOf(const BulletObj& bullet, const char* check);
};

} // namespace Velmora

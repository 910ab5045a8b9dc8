/*
 * Checks that bullets of one group share their record of hit actors, and that the group disappears
 * with its last bullet.
 */
#include "SkillsTest.h"
#include "battlefield/bullets/BulletObj.h"
#include "skills/attacks/BulletsGroupManger.h"

namespace Velmora {

namespace {

using Volleys = SkillsTest;

TEST_F(Volleys, HitEachActorOnceUntilABulletGetsAVolleyOfItsOwn)
{
    BulletsGroupManger& volleys = BulletsGroupManger::I();
    const Ref<BulletObj> first = Make<BulletObj>();
    const Ref<BulletObj> second = Make<BulletObj>();
    volleys.AddBulletGroup("volley", first);
    volleys.AddBulletGroup("volley", second);
    // This is more than a query: a positive answer also records the hit, which the next check then
    // finds.
    EXPECT_TRUE(volleys.CheckBulletCanEffect(*first, *enemy));
    EXPECT_FALSE(volleys.CheckBulletCanEffect(*second, *enemy));

    volleys.ClearBulletHitCount(*second);
    EXPECT_TRUE(volleys.CheckBulletCanEffect(*second, *enemy));
    volleys.RemoveBullet(*first);
    volleys.RemoveBullet(*second);
    EXPECT_TRUE(volleys.BulletsGroupsDic.Empty());
}

} // namespace

} // namespace Velmora

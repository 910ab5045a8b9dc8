// The pools whose items are copies of templates, when a template is missing.

#include "actors/Stage.h"
#include "actors/view/ActorObj.h"
#include "battlefield/effects/AreaEffect.h"
#include "battlefield/effects/MeleeHitAnimationCtrl.h"
#include "battlefield/effects/MeleeParticleCtrl.h"
#include "support/ExpectedErrors.h"

namespace Velmora {
namespace {

class TemplatePoolsTest : public Stage {
protected:
    TemplatePoolsTest()
    {
        SceneObject::Create("Effect", SceneObject::Create("DontDestoryMapSceenTrans", SceneObject::Create("MapRoot")));
    }

    // A pool of the test's own, empty at its start; it goes after the scene and before the game is shut down.
    template <class Pool>
    Pool& Add()
    {
        std::unique_ptr<Pool> pool = MakePool<Pool>();
        Pool& added = *pool;
        m_pools.push_back(std::move(pool));
        return added;
    }

private:
    std::vector<std::unique_ptr<PoolBase>> m_pools;
};

TEST_F(TemplatePoolsTest, AMissingTemplateGivesNothingAndCountsNothing)
{
    auto& melee = Add<MeleeHitAnimationCtrl::Pool>();
    {
        const Testing::ExpectedErrors expected("can not find skill MeleeHitAnimationCtrl part gone_default, orlname = "
                                               "gone_claw");
        EXPECT_EQ(melee.Get("gone_claw"), nullptr);
    }
    {
        const Testing::ExpectedErrors expected("can not find skill MeleeHitAnimationCtrl part claw_of_gone");
        EXPECT_EQ(melee.Get("claw_of_gone"), nullptr);
    }
    EXPECT_EQ(melee.countAll(), 0);
    // A look that this effect lacks falls back to the plain one.
    EXPECT_NE(melee.Get("claw_nosuchlook"), nullptr);
    EXPECT_EQ(melee.countAll(), 1);

    auto& particles = Add<MeleeParticleCtrl::Pool>();
    {
        const Testing::ExpectedErrors expected("can not find skill partical part gone");
        EXPECT_EQ(particles.Get("gone"), nullptr);
    }
    auto& actors = Add<ActorObj::Pool>();
    EXPECT_EQ(actors.Get("gone"), nullptr);
    EXPECT_EQ(particles.countAll() + actors.countAll(), 0);
}

TEST_F(TemplatePoolsTest, OnlyATwoPartAreaNameFallsBackToItsDefaultLook)
{
    auto& areas = Add<AreaeffectGroupPool>();
    const AreaEffect* area = areas.Get("area_nosuchlook");
    ASSERT_NE(area, nullptr);
    EXPECT_EQ(areas.countAll(), 1);
    EXPECT_THROW(areas.Get("area_no_such"), Error);
    EXPECT_THROW(areas.Get("nosucharea"), Error);
    EXPECT_EQ(areas.countAll(), 1);
}

} // namespace
} // namespace Velmora

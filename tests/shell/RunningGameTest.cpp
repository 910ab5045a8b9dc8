/*
 * Runs the whole game in a session and checks it from outside: what the launch creates, which
 * screens it shows, how the player walks under touch and what an exception in a callback does.
 * Walking tests steer with a simulated finger, let game time pass and compare the player's
 * positions. The lists in the launch test are ordered, so a component or pool that moves to
 * another place fails it as well.
 */
#include "support/game/GameTest.h"

#include "drive/Finger.h"
#include "progress/Player.h"
#include "shell/GameCore.h"
#include "shell/GameDriver.h"
#include "shell/ObjPoolManager.h"
#include "support/ExpectedErrors.h"
#include "ui/Widgets.h"

#include <fmt/format.h>

namespace Velmora {
namespace {

std::string Joined(const std::vector<std::string>& names)
{
    return fmt::to_string(fmt::join(names, " "));
}

TEST(Launch, MakesTheCoreAndThePoolsInOrderAndShowsLogoLoadingAndLogin)
{
    Drive::GameSession game({});
    std::vector<std::string> components;
    for (const Ref<Component>& component : GameCore::I().All())
        components.push_back(component->Name);
    EXPECT_EQ(Joined(components),
              "ObjPoolManager PlayerManager CsvManager LevelManager BattleManager PotionManager RandomManager "
              "GameDataManager AchievementManager GameSaveManager DailyChallengeManager StateMachineMgr "
              "SkillNodesTimeManager GameObjLifeWithPos PublisherModleMgr");
    // A pool that cannot be made is left out without an error, so only this shows it.
    EXPECT_EQ(Joined(GameCore::I().Get<ObjPoolManager>()->PoolNames()),
              "AssetInfoPool HpFlyEffectObjectPool ActorEffectCtrlPool SoundEffectPlayerPool CirclePool RectanglePool "
              "RectangleBoundPool SectorPool MeleeFanShapeHitPool ActorEfectUnitPool AreaeffectGroupPool "
              "AreaUnitEffectGroupPool SkillTimeTaskPool DamageCalcInputDataWrapPool DamageCalcResultPool "
              "ActorHpEffectDataPool BulletObjPool BulletAniEffectControl SkillHitWrapPool SkillTaskDataWrapPool "
              "ProjectileDataWrapPool ProjectileNodeObjPool BuffWithTimeCountPool BulletWithTimeCountPool "
              "ActorWithTimeCountPool AreaWithTimeCountPool GameObjNodeCountPool MeleeParticleCtrlPool "
              "MeleeHitAnimationCtrlPool NodeCountPool ActorObjPool BeamObj BeamWithTimeCount ActorRayEffect "
              "SkillNodeIconStateData WaitForSecondsWithFreeze");

    std::vector<std::string> screens;
    game.Get().RunUntil(
        [&] {
            // A name is noted only when the top screen differs from the last one noted, so a
            // screen that stays for many steps appears once.
            const std::string top = Require(UIManager::I().TopUI()).Owner().name;
            if (screens.empty() || screens.back() != top)
                screens.push_back(top);
            return top == "UIStartGame";
        },
        10);
    EXPECT_EQ(Joined(screens), "UIStartAni UILoading UILoginGame UIStartGame");
}

class RunningGameTest : public GameTest {
protected:
    RunningGameTest() { StartQuietBattle(); }

    // Measures the displacement between start and end and not the length of the path, so walking
    // out and back would give zero.
    Vector2 WayWalkedIn(float seconds)
    {
        const Vector2 start = Player::I().Position();
        Run(seconds);
        return Player::I().Position() - start;
    }

    Drive::Finger thumb{Session(), 0};
};

TEST_F(RunningGameTest, TheStickWalksThePlayerAtEveryWindowSize)
{
    // The window shapes are 16:9, 7:3 and 4:3, and the directions have length 1, as they are
    // compared with a normalized way.
    const std::pair<Vector2Int, Vector2> cases[] = {
        {{960, 540}, {1, 0}}, {{1680, 720}, {-0.6f, 0.8f}}, {{640, 480}, {0, -1}}};
    for (const auto& [size, direction] : cases) {
        Session().Resize(size);
        Run(0.1f);
        thumb.Steer(direction);
        // The first moments after steering are left out of the measurement.
        Run(0.1f);
        // Between unit vectors a distance of 0.1 is an angle of a little under six degrees, so
        // this checks the heading and not the speed.
        EXPECT_LT(Distance(WayWalkedIn(0.3f).Normalized(), direction), 0.1f) << size.x;
        thumb.Release();
        Run(0.1f);
        EXPECT_EQ(WayWalkedIn(0.2f), Vector2()) << size.x;
    }
}

TEST_F(RunningGameTest, AfterAPauseThePlayerStandsStillThoughTheThumbNeverLifted)
{
    thumb.Steer({1, 0});
    // A tip that is merely shown must not interrupt the walk, unlike the pause below.
    UIExt::ShowGeneralTip("Only a toast");
    EXPECT_GT(WayWalkedIn(0.3f).x, 0.3f);

    // A second finger with its own index presses the buttons while the thumb stays on the stick.
    Drive::Finger forefinger(Session(), 1);
    forefinger.Tap("UICombatStage/MobilePause");
    Session().Await("UIPause", 1);
    EXPECT_EQ(WayWalkedIn(0.3f), Vector2());
    forefinger.Tap("UIPause/ContinueBtn");
    // The one physics step that was ordered before the pause is still taken.
    EXPECT_LT(WayWalkedIn(0.1f).Length(), 0.2f);
    EXPECT_EQ(WayWalkedIn(0.3f), Vector2());
    // Time runs again, so the player stands still because the direction was dropped and not
    // because of a lasting freeze.
    EXPECT_FALSE(GameDriver::I().TimeFreeze());
}

TEST_F(RunningGameTest, AnExceptionInACallbackIsLoggedAndTheNextFrameRuns)
{
    struct Ticker : Object, IUpdate {
        int ticks = 0;
        bool throwsOnce = false;

        void OnUpdate(float) override
        {
            // Counted before the throw, so the turn that fails is included in ticks.
            ++ticks;
            if (std::exchange(throwsOnce, false))
                Fail("a slip");
        }
    };
    const Ref<Ticker> first = Make<Ticker>();
    const Ref<Ticker> second = Make<Ticker>();
    first->throwsOnce = true;
    GameDriver::I().RegUpdate(*first, true);
    GameDriver::I().RegUpdate(*second, true);

    const Testing::ExpectedErrors expected("a slip");
    EXPECT_THROW(Session().Step(), Error); // the session's own complaint about the logged error
    Session().Step();
    // In the first step the exception ends the walk before second is reached; in the next both
    // run, which makes 2 and 1.
    EXPECT_EQ(std::pair(first->ticks, second->ticks), std::pair(2, 1));
}

} // namespace
} // namespace Velmora

/*
 * Checks the signs that the combat stage and the sound give during a battle: health bars, arrows
 * at the screen's edge and hit sounds. The tests run in a quiet battle, so the actors on the field
 * are the ones they spawn. They raise some events by hand and then count the widgets below the
 * stage or the active sound players in the pool.
 */
#include "support/game/GameTest.h"

#include "data/CsvManager.h"
#include "data/rows/NodeRows.h"
#include "engine/render/Camera.h"
#include "progress/Player.h"
#include "support/game/TableRows.h"
#include "ui/Widgets.h"
#include "ui/audio/SoundEffectPlayer.h"
#include "ui/audio/SoundManager.h"
#include "ui/hud/EnemyActorBars.h"
#include "ui/hud/ScreenEdgeTips.h"
#include "ui/hud/UICombatStage.h"

namespace Velmora {

namespace {

constexpr int32_t Brute = 2101;
constexpr int32_t HeartFruit = 1050;

class BattleSignsTest : public GameTest {
protected:
    BattleSignsTest() { StartQuietBattle(); }

    template <class T>
    static std::vector<Ref<T>> Shown()
    {
        // Looks below the combat stage's own node, so widgets on other screens do not count.
        return UIManager::I().GetUIContent<UICombatStage>()->Owner().GetAllInChildren<T>();
    }
};

TEST_F(BattleSignsTest, OnlyAnEliteCarriesABarAndItEndsWithTheBattle)
{
    SpawnTarget({-5, 0});
    EXPECT_TRUE(Shown<EnemyHPBar>().empty());
    Actor& elite = Spawn(Brute, {8, 0}, 1'000'000);
    ASSERT_TRUE(RunUntil([] { return Shown<EnemyHPBar>().size() == 1; }, 5));
    // HP is written directly, so the loss is announced by hand for the bar to follow. A quarter of
    // MaxHP must fill 0.25 of it.
    elite.HP = elite.MaxHP / 4;
    EventHub::I().OnActorLoseHP(elite, 1);
    EXPECT_NEAR(Shown<EnemyHPBar>()[0]->Owner().FindDeep("Bar")->Get<Image>()->fillAmount, 0.25f, 0.01f);
    EventHub::I().OnBattleEndLogic();
    EXPECT_TRUE(Shown<EnemyHPBar>().empty());
}

TEST_F(BattleSignsTest, AnArrowShowsOnlyForLootThatIsOutOfView)
{
    Spawn(HeartFruit, {-6, 0});
    Spawn(HeartFruit, {19, 0});
    Run(2);
    const auto arrows = Shown<ScreenEdgeTips>();
    ASSERT_EQ(arrows.size(), 2U);
    // Both fruits have an arrow, in the order in which they were spawned. The arrow of the one in
    // view is hidden by a scale of 0, not removed, which is why two are counted above.
    EXPECT_EQ(arrows[0]->Owner().LocalScale().x, 0);
    EXPECT_NEAR(arrows[1]->Owner().Right().x, 1, 0.01f);
    // The second fruit lies level with the player to the right, so its arrow points along x and
    // rests 56 pixels inside x = 960, at 904.
    EXPECT_NEAR(Camera::Main()->WorldToScreenPoint(arrows[1]->Owner().Position()).x, 960 - 56, 1);
}

TEST_F(BattleSignsTest, OnlyTheNearestSoundingLayerIsHeard)
{
    SkillNode& far = Equip({"steady_spine", "spitter", "touch_nerve", "claw"});
    // Equip returns the last organ, the claw. Its parent is touch_nerve, and the parent of that is
    // the spitter.
    SkillNode& near = *far.ParentNode()->ParentNode();
    Run(0.1f);
    const auto& players = ObjectPool<SoundEffectPlayer>::I();
    // Clears what sounded during the run above, so that the count starts from 0.
    SoundManager::I().StopAllSE();
    SoundManager::I().PlayHitSE(&far, &Player::I());
    EXPECT_EQ(players.countActive(), 0);
    SoundManager::I().PlayHitSE(&near, &Player::I());
    EXPECT_EQ(players.countActive(), 1);
}

TEST_F(BattleSignsTest, AnOrganWithoutAnEffectRowMakesNoSound)
{
    SkillNode& far = Equip({"steady_spine", "spitter", "touch_nerve", "claw"});
    SkillNode& near = *far.ParentNode()->ParentNode();
    Run(0.1f);
    CsvManager& tables = CsvManager::I();
    // The table is copied in this call, so it has to come before the Remove below.
    RestoreAtTestEnd(tables.CsvSkillNodeEffectDic);
    SoundManager& sound = SoundManager::I();
    const auto& players = ObjectPool<SoundEffectPlayer>::I();
    const auto silent = [&](const auto& play) {
        sound.StopAllSE();
        play();
        return players.countActive() == 0;
    };
    // Shows that the organ does sound while its row is there; without this, the silences below
    // would prove nothing.
    ASSERT_FALSE(silent([&] { sound.PlayHitSE(&near, &Player::I()); }));
    tables.CsvSkillNodeEffectDic.Remove(near.Row().basic_id);
    EXPECT_TRUE(silent([&] { sound.PlaySkillNodeSE(&near); }));
    EXPECT_TRUE(silent([&] { sound.PlayerSpicialSound(&near); }));
    // The connection is announced anew while the row is missing, and the organ must stay silent
    // after that too.
    EventHub::I().OnConnectToBrain(&Player::I(), far);
    Run(0.1f);
    EXPECT_TRUE(silent([&] { sound.PlaySkillNodeSE(&near); }));
}

} // namespace

} // namespace Velmora

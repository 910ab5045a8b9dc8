/*
 * Plays the real game and checks that the interface follows it: the combat stage's texts,
 * warnings, clock and music through a pause, a long list dragged by a finger, and texts after a
 * change of language. The tests act through the managers or the finger, let frames run, and then
 * read the shown texts by node path.
 */
#include "support/game/GameTest.h"

#include "actors/ActorManager.h"
#include "data/CsvManager.h"
#include "data/rows/CharacterRows.h"
#include "data/text/LanguageCodes.h"
#include "drive/Finger.h"
#include "drive/NodePath.h"
#include "drive/Sight.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/Localization.h"
#include "nodegraph/SkillNodeFactory.h"
#include "nodegraph/SkillNodeManager.h"
#include "progress/Player.h"
#include "progress/PlayerManager.h"
#include "progress/saves/GameDataManager.h"
#include "ui/Widgets.h"
#include "ui/audio/BGMPlayer.h"
#include "ui/audio/SoundManager.h"
#include "ui/info/UIAllNodeInventory.h"

#include <fmt/format.h>

namespace Velmora {

namespace {

class HudInPlayTest : public GameTest {
protected:
    std::string Read(const std::string& path)
    {
        // Waits up to a second for the node, so a text may be read as soon as its screen has been
        // asked for. Several texts below it are joined by "|".
        return fmt::to_string(fmt::join(Drive::TextsOf(Session().Await(path, 1)), "|"));
    }

    Drive::Finger finger{Session(), 0};
};

TEST_F(HudInPlayTest, FollowsTheFightAndStandsStillUnderThePause)
{
    StartRun();
    Player& p = Player::I();
    PlayerManager& economy = PlayerManager::I();
    const int32_t exp = Require(CsvManager::I().GetLvExp(1)).exp;
    // Exactly what level 1 asks for, so the player reaches level 2. The points are not used up:
    // the text shows this same sum over the demand of level 2.
    economy.GetExp(exp);
    economy.AddCell(p, 12);
    economy.AddStoredCell(p, 34);
    SkillNodeManager::I().LootNewSkillNode(p, *SkillNodeFactory::I().CreateNode(p.AllSkillNodes[0]->ID, 1, 1), false);
    EXPECT_EQ(Read("UICombatStage/LevelText"), "2");
    EXPECT_EQ(Read("UICombatStage/ExpText"), fmt::format("{}/{}", exp, Require(CsvManager::I().GetLvExp(2)).exp));
    // Three readings in a row: 12 cells, 34 stored cells and 1 looted organ.
    EXPECT_EQ(Read("CellObj/Amount") + Read("StoredCellObj/Amount") + Read("Looted/Amount"), "12341");

    EXPECT_FALSE(Drive::FindNode("HurtAni") || Drive::FindNode("BossWarningAni"));
    ActorManager::I().ActorLoseHP(p, 1, false, nullptr);
    EventHub::I().NotifyBossFormation();
    EXPECT_TRUE(Drive::FindNode("HurtAni") && Drive::FindNode("BossWarningAni"));

    // StartRun leaves the player open to harm, unlike StartQuietBattle. The loss of health above
    // had to come first.
    p.GodMode = true;
    const Ref<Actor> enemy = Spawn(2001, {9, 0}, 1'000'000);
    ASSERT_TRUE(RunUntil([&] { return enemy->State != ActorState::Borning; }, 5));
    const AudioSource& music = Require(SoundManager::I().BGMPlayer->Owner().Get<AudioSource>());
    const float volume = music.Volume();
    finger.Tap("UICombatStage/MobilePause");
    Session().Await("UIPause", 1);
    const std::string clock = Read("UICombatStage/TimeText");
    const Vector2 place = enemy->Position();
    // Longer than a second, so a clock that shows whole seconds would have changed if it still
    // ran.
    Run(1.2f);
    EXPECT_EQ(std::pair(Read("UICombatStage/TimeText"), enemy->Position()), std::pair(clock, place));
    // The pause halves the music's volume; after it the full volume is back.
    EXPECT_FLOAT_EQ(music.Volume(), volume / 2);

    finger.Tap("UIPause/ContinueBtn");
    Run(1.2f);
    // The clock counts down. Comparing the texts works because minutes and seconds have two digits
    // each: "02:58" sorts before "02:59".
    EXPECT_LT(Read("UICombatStage/TimeText"), clock);
    EXPECT_NE(enemy->Position(), place);
    EXPECT_FLOAT_EQ(music.Volume(), volume);
    EXPECT_TRUE(RunUntil([] { return !Drive::FindNode("HurtAni") && !Drive::FindNode("BossWarningAni"); }, 4));
}

TEST_F(HudInPlayTest, ALongListScrollsUnderTheFingerAndItsPanelChangesLanguageAtOnce)
{
    StartQuietBattle();
    // Enough organs to make the list longer than its view; a list that fits would have nowhere to
    // scroll.
    for (int i = 0; i < 40; ++i)
        Grow("spitter");
    auto& screen = Require(UIManager::I().ShowUIContent<UIAllNodeInventory>("UIAllNodeInventory"));
    screen.ShowUI();
    Run(0.5f);
    SceneObject& icons = Session().Await("IconScroll/Content", 1);
    const Vector2 grip = Drive::CanvasRectOf(icons.Child(9)).Center();
    // The list's top edge is noted before the drag. The finger then goes up by 100, and the edge
    // must have followed by more than 50.
    const float top = Drive::CanvasRectOf(icons).YMax();
    finger.Press(fmt::format("{},{}", grip.x, grip.y));
    finger.Move(fmt::format("{},{}", grip.x, grip.y + 100), 0.2f);
    finger.Release();
    EXPECT_GT(Drive::CanvasRectOf(icons).YMax(), top + 50);

    GameDataManager::I().SetLanguage(GameLanguage::English);
    const std::string english = Read("UIAllNodeInventory/TextDesc");
    GameDataManager::I().SetLanguage(GameLanguage::Japanese);
    // Read without reopening the panel, so the open panel itself must have taken up the new
    // language.
    EXPECT_NE(Read("UIAllNodeInventory/TextDesc"), english);
    EXPECT_EQ(Localization::I().Locale(), "ja"); // which breaks lines by the rules of the language
}

TEST_F(HudInPlayTest, TheUntranslatedToastsHaveTheirGlyphsInEveryLanguage)
{
    for (int32_t language = 0; language < SizeOf(LanguageCodes); ++language) {
        GameDataManager::I().SetLanguage(GameLanguage{language});
        // The tip is Chinese whatever the language, so the fonts chosen for each language must
        // hold these characters as well.
        UIExt::ShowGeneralTip("平台成就系统初始化失败，请稍后重试 请先同意用户协议和隐私政策");
        Run(0.3f);
        for (const Drive::VisibleWidget& widget : Drive::VisibleWidgets())
            EXPECT_FALSE(widget.lacksGlyphs) << language << Describe(widget);
    }
}

} // namespace

} // namespace Velmora

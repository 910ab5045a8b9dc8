// The developer's cheat panel and audio board, each in a small scene of its own, with the game's content.

#include "actors/Stage.h"
#include "engine/audio/AudioMixer.h"
#include "engine/scene/BehaviourRegistry.h"
#include "engine/scene/Template.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "progress/Player.h"
#include "shell/ShellBehaviours.h"
#include "shell/dev/AudioMixerManager.h"
#include "shell/dev/DebugPanel.h"
#include "support/ExpectedErrors.h"
#include "support/Restore.h"

namespace Velmora {
namespace {

class DevBoardsTest : public Stage {
protected:
    // Templates name their behaviours by string, so these must be registered before a test
    // instantiates its scene.
    DevBoardsTest() { RegisterShellBehaviours(BehaviourRegistry::I()); }

    // Invokes the button's handler directly, without any touch, so neither position nor visibility
    // plays a part. A wrong path or a node without a button fails in Require.
    static void Click(const SceneObject& root, std::string_view path)
    {
        Require(Require(root.Find(path)).Get<Button>()).OnClick().Invoke();
    }
};

TEST_F(DevBoardsTest, TheCheatPanelHidesUntilShownThenCountsFramesAndFlipsCheats)
{
    const Ref<SceneObject> panel = Template::Parse(R"(
Canvas: {}
DebugPanel: {}
children:
  FPSText: {Rect: {}, Text: {}}
  PlayerIsGod: {Rect: {}, Image: {}, Button: {}}
)")
                                       ->Instantiate();
    // The template does not mark the panel inactive, so it has hidden itself while being created.
    EXPECT_FALSE(panel->IsActive());
    panel->SetActive(true);
    // Gives the counter time to write a first reading. A value of 50 corresponds to frames of 0.02
    // seconds.
    Play(0.6f);
    EXPECT_EQ(Require(panel->Find("FPSText")).Get<Text>()->Content(), "50");

    // The cheat acts on the current player, so one has to be set before the click.
    const Ref<Player> player = Make<Player>();
    Player::SetPlayer(player);
    const Image& look = *Require(panel->Find("PlayerIsGod")).Get<Image>();
    Click(*panel, "PlayerIsGod");
    EXPECT_TRUE(player->GodMode);
    // The button's colour tells the state of the cheat: black while it is on, white again after
    // the second click.
    EXPECT_EQ(look.color, Color::Black);
    Click(*panel, "PlayerIsGod");
    EXPECT_FALSE(player->GodMode);
    EXPECT_EQ(look.color, Color::White);
}

TEST_F(DevBoardsTest, TheAudioBoardHasAButtonForEachTrackAndPlaysOnlyThroughItsGroup)
{
    // The board's own tables stand in for the stage's until it goes, and then they go too.
    const Testing::Restored<CsvManager*> tables{CsvManager::Instance};
    // The button prefab is inactive and serves as a pattern. The copies made from it go under
    // BGMTrans and must be switched on one by one, which the loop below checks.
    const Ref<SceneObject> board = Template::Parse(R"(
Canvas: {}
AudioMixerManager: {AudioMixer: mixers/main}
children:
  ButtonPrefab:
    active: false
    Rect: {}
    Button: {}
    children: {Label: {Rect: {}, Text: {}}}
  StopBGMBtn: {Rect: {}, Button: {}}
  StopSEBtn: {Rect: {}, Button: {}}
  BGMTrans: {}
  SETrans: {}
  BGMAudioSource: {AudioSource: {}}
  SEAudioSource: {AudioSource: {}}
)")
                                       ->Instantiate();
    Play(Frame);
    auto& audio = *board->Get<AudioMixerManager>();
    std::vector<std::string> tracks;
    // Each button carries its track as node name and as label, so the click further down can find
    // it by track name.
    for (const Ref<SceneObject>& button : Require(board->Find("BGMTrans")).Children()) {
        EXPECT_TRUE(button->IsActive());
        EXPECT_EQ(Require(button->GetInChildren<Text>()).Content(), button->name);
        tracks.push_back(button->name);
    }
    EXPECT_EQ(tracks, (std::vector<std::string>{"title", "battle_lab", "battle_greenhouse", "battle_cryo"}));

    {
        // The mix has no group for any track of its own.
        const Testing::ExpectedErrors expected("cannot find matching group of title");
        // The guard covers this click alone; its block ends before the sound effect is played,
        // where no error is expected.
        Click(*board, "BGMTrans/title");
    }
    // Without a matching group the track is refused before the source gets a clip.
    EXPECT_FALSE(audio.BGMAudioSource->clip);

    // This sound has a group of its own name below Master/SE, so both the clip and the group are
    // set on the source.
    audio.PlaySE("enemyhurt");
    EXPECT_TRUE(audio.SEAudioSource->clip);
    EXPECT_EQ(Require(audio.SEAudioSource->Group()).Path(), "Master/SE/enemyhurt");
}

} // namespace
} // namespace Velmora

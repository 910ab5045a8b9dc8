// Every list that holds more than it shows, scrolled to both of its ends, in two languages and at both widths.
#include "data/CsvManager.h"
#include "data/rows/CharacterRows.h"
#include "data/text/LanguageCodes.h"
#include "drive/Sight.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ScrollView.h"
#include "nodegraph/SkillNodeManager.h"
#include "progress/Player.h"
#include "progress/RandomManager.h"
#include "progress/daily/DailyChallengeManager.h"
#include "progress/saves/GameDataManager.h"
#include "screens/ScreenTest.h"
#include "screens/daily/UIDailyChallenge.h"
#include "screens/daily/UIDailyChallengeDetail.h"
#include "screens/ending/UIReserveOrgan.h"
#include "screens/gallery/UIGallery.h"
#include "screens/glossary/UITerms.h"
#include "screens/lab/UICultivation.h"
#include "screens/lab/UIExperiment.h"
#include "screens/lobby/UILobby.h"
#include "screens/lobby/UIShop.h"
#include "screens/newrun/UISelectCharacter.h"
#include "screens/newrun/UISelectDifficulty.h"
#include "screens/rewards/RewardFlow.h"
#include "screens/rewards/UILevelReward.h"
#include "screens/rewards/UISelectSkillNodeReward.h"
#include "screens/tutorial/UITutorial.h"
#include "shell/EventHub.h"
#include "skills/potions/Potion.h"
#include "ui/UIExt.h"
#include "ui/info/UIAllNodeInventory.h"
#include "workshop/UIMyOrgan.h"

namespace Velmora {
namespace {

// How far a mark bobs beyond its place, either way, in canvas units.
constexpr float Bob = 2;
// What layout may leave over where a list has come to rest.
constexpr float Slack = 0.5f;

// A screen, made ready to show lists that overflow, and the lists that must overflow there.
struct Scene {
    std::string screen;
    // Run once per language, in the order of the scenes, and free to build on what the scene
    // before left open.
    std::function<void()> open;
    // Owner names of ScrollViews, as CheckLists returns them. A list that overflows without being
    // named here is still checked; a named one that fits fails the test. Empty means that nothing
    // is required to overflow.
    std::vector<std::string> overflowing;
};

// Opens the screen alone, showing it with those arguments.
template <class Screen, class... Args>
std::function<void()> Alone(const char* name, Args... args)
{
    // Copies the arguments into the function, because it is called after Alone has returned. The
    // name is kept as a bare pointer, so it has to be a string literal or otherwise outlive the
    // scenes.
    return [name, args...] {
        UIManager::I().HideAllUIContent();
        OpenScreen<Screen>(name).ShowUI(args...);
    };
}

// CheckLists picks the lists of an open screen and hands those that overflow to CheckEnds, which
// scrolls them and compares their two marks with what is drawn. Most failures are reported with
// EXPECT, so that one bad list does not stop the rest.
class ScrollMarksTest : public ScreenTest {
protected:
    // A daily run between two levels, whose talents and challenge are more than the lobby's panel shows.
    static void StartDailyRun()
    {
        const DailyChallengeContent day =
            DailyChallengeManager::I().RandomChallengeContent(DateTime::FromDate(2026, 1, 27, 12));
        UIManager::I().HideAllUIContent();
        UISelectDifficulty::CreateNewGame(day.CharacterID, Difficulty::Daily, false, false, true, day);
    }

    // Every vertical list of the screen that overflows, scrolled to its top and to its bottom; one that fits shows no
    // mark. Returns the names of those that overflow.
    std::vector<std::string> CheckLists(const std::string& screen, const std::string& shots)
    {
        std::vector<std::string> seen;
        SceneObject& root = Session().Await(screen, 1);
        for (const Ref<ScrollView>& scroll : root.GetAllInChildren<ScrollView>()) {
            const std::string list = fmt::format("{}/{}", screen, scroll->Owner().name);
            // Horizontal lists and those on a hidden part of the screen are left out, and so are
            // not reported as overflowing either.
            if (!scroll->vertical || !scroll->Owner().IsActiveInHierarchy())
                continue;
            if (UIExt::VerticalOverflow(*scroll)) {
                seen.push_back(scroll->Owner().name);
                CheckEnds(*scroll, list, shots);
                continue;
            }
            for (const char* name : {"MoreAbove", "MoreBelow"}) {
                const SceneObject* mark = scroll->Owner().Find(name);
                EXPECT_FALSE(mark && mark->IsActiveInHierarchy())
                    << list << " " << shots << " fits, yet shows " << name;
            }
        }
        return seen;
    }

    // If VELMORA_SHOTS names a folder, the view at each end is saved there.
    void CheckEnds(ScrollView& scroll, const std::string& list, const std::string& shots)
    {
        const std::string what = fmt::format("{} {}", list, shots);
        SceneObject* above = scroll.Owner().Find("MoreAbove");
        SceneObject* below = scroll.Owner().Find("MoreBelow");
        // ASSERT returns from CheckEnds alone, so CheckLists goes on with the next list. Without
        // this stop a missing mark would be dereferenced as null below.
        ASSERT_TRUE(above && below) << what << " has no marks at its ends";
        for (const bool atTop : {false, true}) {
            // Normalized position 1 is the top of the list and 0 its bottom. The frames run next
            // let layout and marks follow before anything is measured.
            scroll.SetNormalizedPosition(Axis::Vertical, atTop ? 1 : 0);
            Run(0.1f);
            const std::string end = atTop ? "top" : "bottom";
            const std::string where = fmt::format("{} at its {}", what, end);
            if (const char* folder = std::getenv("VELMORA_SHOTS")) {
                std::string name = fmt::format("{}-{}-{}", list, end, shots);
                // The list name holds a slash, as in UITerms/List, which would be taken for a
                // folder; the file name starts with UITerms-List instead.
                std::ranges::replace(name, '/', '-');
                Session().SaveScreenshot(fmt::format("{}/{}.png", folder, name));
            }
            const Rect view = Drive::CanvasRectOf(scroll.Viewport().Owner());
            for (SceneObject* mark : {above, below}) {
                // Grows the mark by its bob at both ends, so that the result does not hang on the
                // moment of measuring: a mark at y 100 and 10 high is tested as 98 to 112.
                Rect reach = Drive::CanvasRectOf(*mark);
                reach.y -= Bob;
                reach.height += 2 * Bob;
                EXPECT_FALSE(mark->IsActiveInHierarchy() && reach.Overlaps(view))
                    << where << ": " << mark->name << " reaches into the view";
            }
            // What is drawn of the list, past the padding at its ends.
            float top = view.YMin();
            float bottom = view.YMax();
            for (const Ref<Graphic>& graphic : scroll.Content().Owner().GetAllInChildren<Graphic>()) {
                // The content's own graphic covers the padding too, and would make the list look
                // longer than what is drawn in it.
                if (&graphic->Owner() == &scroll.Content().Owner())
                    continue;
                const Rect drawn = Drive::CanvasRectOf(graphic->Owner());
                top = std::max(top, drawn.YMax());
                bottom = std::min(bottom, drawn.YMin());
            }
            // Equality tests both ways: a missing mark fails, and so does one without cause. With
            // the view's upper edge at 400, a graphic ending at 400.4 calls for no mark, while one
            // ending at 401 does.
            EXPECT_EQ(above->IsActiveInHierarchy(), top > view.YMax() + Slack) << where << ": the mark for more above";
            EXPECT_EQ(below->IsActiveInHierarchy(), bottom < view.YMin() - Slack)
                << where << ": the mark for more below";
            // The end the list was scrolled to has to be fully in view. Together with the
            // comparisons above, this also means that the mark on that side must be off.
            const float edge = atTop ? top : bottom;
            if (atTop) {
                EXPECT_LE(edge, view.YMax() + Slack) << where << ": the first line is cut off";
            } else {
                EXPECT_GE(edge, view.YMin() - Slack) << where << ": the last line is cut off";
            }
        }
    }
};

// Collects the scenes first and opens them afterwards, as opening them changes the game. Each
// scene is checked in two languages and at two widths, which makes four calls of CheckLists.
TEST_F(ScrollMarksTest, EachListShowsAMarkOnlyTowardsWhatLiesBeyondItsViewAndNoMarkReachesIntoIt)
{
    const GameLanguage before = GameData::I().GameLanguage;
    for (const auto& [id, row] : CsvManager::I().GetCsvCharacters())
        GameData::I().UnlockCharacter(id);
    std::vector<Scene> scenes;
    // Each character in turn, from the first, for the longest facts.
    const size_t characters = CsvManager::I().GetCsvCharacters().Size();
    for (size_t i = 0; i < characters; ++i)
        scenes.push_back({"UISelectCharacter",
                          [i, characters] {
                              if (i == 0)
                                  UIManager::I().HideAllUIContent();
                              auto& screen = OpenScreen<UISelectCharacter>("UISelectCharacter");
                              screen.ShowUI();
                              // With 5 characters, scene 0 moves left 5 times to get to the first,
                              // and scenes 1 to 4 move right once each. A later scene counts on
                              // the selection its predecessor left, so they cannot be reordered.
                              for (size_t step = 0; step < (i == 0 ? characters : 1); ++step)
                                  screen.OnDirectionMove(i == 0 ? InputDirection::Left : InputDirection::Right);
                          },
                          {"CharacterScroll"}});
    // The order matters. The lobby scene starts the run whose player later scenes draw on, and
    // UIShop and the second UIGallery scene hide nothing first, so they open with the previous
    // screen still up.
    const std::vector<Scene> inRun{
        {"UILobby",
         [this] {
             StartDailyRun();
             // Waits for the stage before stopping the battle; with the level then marked as
             // finished, GoOn leads to the lobby that this scene names.
             Play("wait UICombatStage");
             EventHub::I().NotifyManuallyStopBattle();
             UIManager::I().HideAllUIContent();
             Player::I().CurLevelFinished = true;
             RewardFlow::GoOn();
         },
         {"BuffScroll"}},
        {"UILevelReward",
         [] {
             UIManager::I().HideAllUIContent();
             // Four full rows: more than the grid shows at once.
             Player::I().LevelLooted = RandomManager::I().GetRandomSkillNode(Player::I(), 16, 0);
             OpenScreen<UILevelReward>("UILevelReward").ShowUI();
         },
         {"IconScroll"}},
        {"UIShop", [] { OpenScreen<UIShop>("UIShop").ShowUI(); }, {}},
        {"UIAllNodeInventory",
         [] {
             for (const Ref<SkillNode>& node : RandomManager::I().GetRandomSkillNode(Player::I(), 24, 0))
                 SkillNodeManager::I().GetNewSkillNode(Player::I(), *node, false);
             UIManager::I().HideAllUIContent();
             OpenScreen<UIAllNodeInventory>("UIAllNodeInventory").ShowUI();
         },
         {"IconScroll"}},
        {"UIReserveOrgan", Alone<UIReserveOrgan>("UIReserveOrgan"), {"Organs"}},
        {"UITerms", Alone<UITerms>("UITerms"), {"List"}},
        {"UIExperiment", Alone<UIExperiment>("UIExperiment", 1, 0), {}},
        {"UICultivation", Alone<UICultivation>("UICultivation", 1), {}},
        {"UITutorial", Alone<UITutorial>("UITutorial"), {}},
        {"UIGallery",
         [] {
             UIManager::I().HideAllUIContent();
             UIGallery& gallery = OpenScreen<UIGallery>("UIGallery");
             gallery.ShowUI();
             gallery.SetCurType(UIGallery::ContentType::Organ);
         },
         {"SkillNodeScrollRect"}},
        {"UIGallery",
         [] { OpenScreen<UIGallery>("UIGallery").SetCurType(UIGallery::ContentType::Achievement); },
         {"AchievementScrollRect"}},
        {"UISelectSkillNodeReward",
         [] {
             UIManager::I().HideAllUIContent();
             OpenScreen<UISelectSkillNodeReward>("UISelectSkillNodeReward")
                 .ShowUI(RandomManager::I().GetRandomSkillNode(Player::I(), 4, 0),
                         UISelectSkillNodeReward::Mode::Purchase);
         },
         {}},
        {"UIMyOrgan", Alone<UIMyOrgan>("UIMyOrgan"), {"SkillNodeInventoryObj"}},
        {"UIDailyChallenge",
         [] {
             UIManager::I().HideAllUIContent();
             OpenScreen<UIDailyChallenge>("UIDailyChallenge")
                 .ShowUI(DailyChallengeManager::I().RandomChallengeContent(DateTime::FromDate(2026, 1, 27, 12)));
         },
         {}},
        {"UIDailyChallengeDetail", Alone<UIDailyChallengeDetail>("UIDailyChallengeDetail", 1), {}},
        {"UISelectReward",
         [] {
             UIManager::I().HideAllUIContent();
             const std::vector<int32_t> ids = CsvManager::I().GetCsvPotions().Keys();
             EventHub::I().NotifyChestRewardForSelect({Make<Potion>(ids.front()), Make<Potion>(ids.back())},
                                                      ChestType::Gold, false, 30, 12);
         },
         {}},
    };
    scenes.insert(scenes.end(), inRun.begin(), inRun.end());
    for (const GameLanguage language : {GameLanguage::English, GameLanguage::Japanese}) {
        GameDataManager::I().SetLanguage(language);
        for (const Scene& scene : scenes) {
            scene.open();
            for (const Vector2Int size : {Vector2Int{960, 540}, Vector2Int{1260, 540}}) {
                // The screen is opened once and then resized while it is up, so the marks must
                // also follow a change of width.
                Session().Resize(size);
                Run(0.6f);
                const std::string shots = fmt::format("{}-{}", LanguageCodes[static_cast<size_t>(language)], size.x);
                const std::vector<std::string> seen = CheckLists(scene.screen, shots);
                // Without this, a list whose contents shrank until they fit would pass with its
                // ends never scrolled.
                for (const std::string& list : scene.overflowing)
                    EXPECT_TRUE(std::ranges::find(seen, list) != seen.end())
                        << scene.screen << "/" << list << " " << shots << " holds no more than it shows";
            }
        }
    }
    GameDataManager::I().SetLanguage(before);
}

// Character select shows its marks by how far the grid has scrolled, not by what lies beyond it: at every step of
// the way down, once the more-below mark has gone no tile may still be cut off below the view.
TEST_F(ScrollMarksTest, CharacterSelectHidesNoTileBelowOnceItsMoreBelowMarkHasGone)
{
    UIManager::I().HideAllUIContent();
    OpenScreen<UISelectCharacter>("UISelectCharacter").ShowUI();
    for (const Vector2Int size : {Vector2Int{960, 540}, Vector2Int{1260, 540}}) {
        Session().Resize(size);
        Run(0.2f);
        Ref<ScrollView> grid;
        for (const Ref<ScrollView>& each : Session().Await("UISelectCharacter", 1).GetAllInChildren<ScrollView>())
            if (each->Owner().name == "CharacterScroll")
                grid = each;
        ScrollView& scroll = Require(grid);
        const SceneObject& below = Require(scroll.Owner().Find("MoreBelow"));
        ASSERT_TRUE(UIExt::VerticalOverflow(scroll)) << size.x;
        int without = 0;
        // Takes 41 positions from top to bottom: step 0 gives 1, step 10 gives 0.75 and step 40
        // gives 0. The float divisor keeps the fraction; an integer one would give 0 for step / 40
        // until the last step.
        for (int step = 0; step <= 40; ++step) {
            scroll.SetNormalizedPosition(Axis::Vertical, 1 - step / 40.0f);
            Run(0.05f);
            if (below.IsActiveInHierarchy())
                continue;
            ++without;
            const Rect view = Drive::CanvasRectOf(scroll.Viewport().Owner());
            for (const Ref<SceneObject>& tile : scroll.Content().Owner().Children()) {
                // Tiles are the direct children of the content; one whose lower edge is up to half
                // a unit under the view still passes.
                EXPECT_GE(Drive::CanvasRectOf(*tile).YMin(), view.YMin() - Slack)
                    << size.x << " at step " << step << ": " << tile->name << " lies cut off below the view";
            }
        }
        // Guards against a mark that stays on to the end, with which no tile would ever have been
        // compared.
        EXPECT_GT(without, 0) << size.x << ": the more-below mark never goes";
    }
}

} // namespace
} // namespace Velmora

// A tour of every screen in each language, with every row's text in the widget that shows it.
#include "data/CsvManager.h"
#include "data/rows/CharacterRows.h"
#include "data/rows/LevelRows.h"
#include "data/rows/LootRows.h"
#include "data/rows/MetaRows.h"
#include "data/rows/NodeRows.h"
#include "data/rows/WeightRows.h"
#include "data/text/LanguageCodes.h"
#include "data/text/Localize.h"
#include "data/text/LocalizeRows.h"
#include "data/text/TermExtract.h"
#include "drive/Finger.h"
#include "drive/NodePath.h"
#include "engine/ui/Text.h"
#include "languages/Proofreader.h"
#include "nodegraph/BrainNode.h"
#include "nodegraph/SkillNodeFactory.h"
#include "nodegraph/SkillNodeManager.h"
#include "progress/Player.h"
#include "progress/achievements/Achievement.h"
#include "progress/achievements/AchievementManager.h"
#include "progress/saves/GameDataManager.h"
#include "screens/common/OpenScreen.h"
#include "screens/contact/UIContactUs.h"
#include "screens/daily/UIDailyChallenge.h"
#include "screens/daily/UIDailyChallengeDetail.h"
#include "screens/dialogs/UIGeneralConfirmWindow.h"
#include "screens/ending/UIGameResult.h"
#include "screens/ending/UIReserveOrgan.h"
#include "screens/ending/UISummary.h"
#include "screens/funmode/UIFunMode.h"
#include "screens/gallery/UIGallery.h"
#include "screens/glossary/UITerms.h"
#include "screens/items/UISelectReward.h"
#include "screens/lab/UICultivation.h"
#include "screens/lab/UIExperiment.h"
#include "screens/lab/UILab.h"
#include "screens/lobby/UILobby.h"
#include "screens/lobby/UIShop.h"
#include "screens/newrun/UISelectCharacter.h"
#include "screens/newrun/UISelectDifficulty.h"
#include "screens/options/UIPause.h"
#include "screens/options/UISetting.h"
#include "screens/rewards/UILevelReward.h"
#include "screens/rewards/UISelectSkillNodeReward.h"
#include "screens/start/UIStartGame.h"
#include "screens/training/UITrainingSetting.h"
#include "screens/tutorial/UITutorial.h"
#include "screens/unlocks/UIAchievementReward.h"
#include "shell/EventHub.h"
#include "shell/OpManager.h"
#include "skills/potions/Potion.h"
#include "support/Restore.h"
#include "support/game/GameTest.h"
#include "ui/UIExt.h"
#include "ui/info/SkillNodeInfoUnit.h"
#include "ui/info/UIAllNodeInventory.h"
#include "workshop/UIMyOrgan.h"
#include "workshop/UINodeComponentDetail.h"
#include "workshop/UISkillViewOnly.h"
#include "workshop/editor/UISkillWorkshop.h"

namespace Velmora {
namespace {

// Seconds for a screen's opening animation.
constexpr float Settling = 0.6f;
// One more than the last value in use, so that count % WarningCount runs through the reasons from
// 0 up to LowDamageEffect. A reason with a higher value would not be shown.
constexpr size_t WarningCount = static_cast<size_t>(SkillNodeUnNormalEffectReason::LowDamageEffect) + 1;

// The parameter is an index into both GameLanguage and LanguageCodes, so the two must keep the
// same order. A test opens screens one after another, Read reports their faults and gathers their
// texts in m_shown, and ExpectShown finally compares these with the tables. A warning in the log
// on the way fails the test as well.
class ScreenTexts : public GameTest, public testing::WithParamInterface<size_t> {
protected:
    // The members are made before this body runs, so m_listener already exists when the language
    // changes.
    ScreenTexts() { GameDataManager::I().SetLanguage(static_cast<GameLanguage>(GetParam())); }

    static const CsvManager& Tables() { return CsvManager::I(); }
    // Looked up anew at each call, so it follows whichever screen is on top at that moment.
    static SceneObject& Top() { return Require(UIManager::I().TopUI()).Owner(); }

    // Each fault is reported once, with the first text that showed it.
    void Read(SceneObject& screen = Top())
    {
        // Gives the layout one step to take in what was just set. The default screen is picked
        // before this step, so one that opens during it is not what this call reads.
        Session().Step();
        for (const auto& [fault, text] : Proofread(screen))
            if (m_faults.Add(fault))
                ADD_FAILURE() << fault << ": " << text;
        // Gathered over the whole test, because the text of a row may turn up on any of the
        // screens.
        for (const Ref<Text>& text : screen.GetAllInChildren<Text>())
            m_shown.Add(text->Content());
    }

    // Proves that the tour has really come by a text of each row.
    template <class Table, class TextOf>
    void ExpectShown(const Table& table, TextOf textOf)
    {
        for (const auto& [id, row] : table) {
            // The widgets are searched for the extracted form and not for the raw text of the row.
            // With std::invoke, textOf may be a member of the row or a lambda that takes it.
            const std::string wanted = TermExtract::ExtractTerm(std::invoke(textOf, row));
            // A part of a shown text is enough, since a widget may put more words around the text
            // of the row.
            const auto holds = [&](const std::string& shown) { return shown.find(wanted) != std::string::npos; };
            EXPECT_TRUE(std::any_of(m_shown.begin(), m_shown.end(), holds)) << "never shown: " << wanted;
        }
    }

    // For a screen that has just opened. If VELMORA_SHOTS names a folder, the view is saved there.
    void Look(std::string_view view = {})
    {
        // Texts that are still moving would be judged in places that they only pass through.
        Run(Settling);
        Read();
        // Language, screen name and view make up the file name, so two looks at a screen under the
        // same view share one path.
        if (const char* folder = std::getenv("VELMORA_SHOTS"))
            Session().SaveScreenshot(
                fmt::format("{}/{}-{}{}.png", folder, LanguageCodes[GetParam()], Top().name, view));
    }

    // Hides what was open, shows the screen with the given arguments and reads it once it has
    // settled. The reference it returns lets a caller show the same screen again with other
    // content, without another opening.
    template <class Screen, class... Args>
    Screen& Open(const std::string& id, Args&&... args)
    {
        UIManager::I().HideAllUIContent();
        Screen& screen = OpenScreen<Screen>(id);
        screen.ShowUI(std::forward<Args>(args)...);
        Look();
        return screen;
    }

    // Reads the screen, then again after each of that many presses.
    void Browse(HotkeyDefine hotkey, size_t presses)
    {
        // The state before the first press counts too, so 3 presses make 4 readings.
        Read();
        for (size_t i = 0; i < presses; ++i) {
            OpManager::I().CustomButtonInput(hotkey);
            Read();
        }
    }

    // Works through the finger, so the control is reached as a player would reach it and not by
    // calling its handler.
    void Tap(const std::string& path) { m_finger.Tap(path); }

    // Every organ, at the rarity with the longest numbers, and with a warning, in the organ panels of the top screen.
    void ReadEveryOrgan()
    {
        // The organs are dealt out to the panels in turn, and the screen is read whenever a round
        // is full, which saves a reading for each organ. A screen without such panels fails here,
        // before the remainder below would divide by zero.
        const std::vector<Ref<SkillNodeInfoUnit>> panels = Top().GetAllInChildren<SkillNodeInfoUnit>();
        ASSERT_FALSE(panels.empty()) << Top().name;
        size_t count = 0;
        for (const auto& [id, row] : Tables().GetCsvSkillnodes()) {
            // Brains are taken at any rarity, other organs only at the high one.
            if (row->quality != SkillNodeRarity::High && row->node_big_type != SkillBigNodeType::Brain)
                continue;
            const Ref<SkillNode> node = SkillNodeFactory::I().CreateNode(id, 1, 15);
            // Added before SetSkillNode, so that the panel receives a node that already carries
            // its warning.
            node->AbnormalEffectReason.Add(static_cast<SkillNodeUnNormalEffectReason>(count % WarningCount));
            // The index uses the old count and the check below the new one. With 3 panels, organs
            // 0, 1 and 2 fill them, count is then 3, and 3 % 3 is 0, so the round is read.
            panels[count++ % panels.size()]->SetSkillNode(node.Get());
            if (count % panels.size() == 0)
                Read();
        }
        // Catches the last, incomplete round: of 10 organs in 4 panels, the final 2 are read here.
        Read();
    }

    // Outside a run this is called both before and after UnlockEverything, so the choices are read
    // in their locked and their unlocked state.
    void ReadChoicesOfRun()
    {
        Open<UISelectCharacter>("UISelectCharacter");
        Browse(HotkeyDefine::MoveRight, Tables().GetCsvCharacters().Size());
        Browse(HotkeyDefine::MoveUp, 4);
        Browse(HotkeyDefine::MoveLeft, UISelectCharacter::HorizentalCount);

        UISelectDifficulty& difficulties = Open<UISelectDifficulty>("UISelectDifficulty", 1);
        // Pointers to the two step methods let one loop go through the difficulties to the right
        // and then back to the left.
        for (const auto step : {&UISelectDifficulty::SelRightDifficulty, &UISelectDifficulty::SelLeftDifficulty}) {
            for (int i = 0; i < static_cast<int>(Difficulty::Five); ++i) {
                (difficulties.*step)();
                // A step to another difficulty gets the same time to settle as a newly opened
                // screen.
                Run(Settling);
                Read();
            }
        }
    }

    void ReadGallery()
    {
        UIGallery& gallery = Open<UIGallery>("UIGallery");
        gallery.SetCurType(UIGallery::ContentType::Organ);
        gallery.SetCurRarity(SkillNodeRarity::High);
        // The move is relative, so minus the current index leads back to the first organ: from 7,
        // a move by -7 ends at 0. The presses below count on starting there.
        gallery.MoveCurOrganSel(-gallery.CurOrganIndex);
        Browse(HotkeyDefine::MoveRight, Tables().GetSKillNodeBasics().Size());
        gallery.SetCurType(UIGallery::ContentType::Achievement);
        // The same way back to the start as for the organs, because the presses below cover the
        // list only from its first achievement.
        gallery.MoveCurAchievementSel(-gallery.CurAchievementIndex);
        Browse(HotkeyDefine::MoveRight, Tables().GetCsvAchievements().Size());
        Look("Achievements");
        gallery.SetCurType(UIGallery::ContentType::Organ);
    }

    // Changes the account directly instead of earning anything through play. Screens that should
    // be read in their locked state must be visited before this call.
    void UnlockEverything()
    {
        GameData& account = GameData::I();
        for (const auto& [id, row] : Tables().GetCsvCharacters())
            account.UnlockCharacter(id);
        for (const auto& [id, row] : Tables().GetCsvWeightSkillOrganDics())
            account.UnlockOrgan(id);
        for (const auto& [id, row] : Tables().GetSKillNodeBasics())
            account.DiscoverNode(id);
        for (int32_t difficulty = 1; difficulty <= static_cast<int32_t>(Difficulty::Five); ++difficulty) {
            account.UnlockDifficulty(difficulty);
            account.UnlockEndlessDifficulty(difficulty);
        }
        // The achievements are finished through their manager, unlike the other unlocks, which go
        // straight to the account.
        for (const auto& [id, row] : Tables().GetCsvAchievements())
            AchievementManager::I().GetAchievement(id)->Finish();
        account.UnlockFunMode();
        account.UnlockDailyChallenge();
        account.EndlessReservePoints = {1};
    }

    void ReadDailyChallenge()
    {
        Open<UIStartGame>("UIStartGame");
        // The first opening goes through the real button. After that the screen is shown again
        // with made up days, so that each daily talent gets its turn.
        Tap("UIStartGame/DailyChallengeBtn");
        UIDailyChallenge& daily = Require(Session().Await("UIDailyChallenge", 10).Get<UIDailyChallenge>());
        Look();
        const std::vector<int32_t> characters = Tables().GetCsvCharacters().Keys();
        DailyChallengeContent day;
        // A fixed date, so that the result does not depend on the day on which the test runs.
        day.DateTime = DateTime::FromDate(2026, 12, 28);
        for (size_t i = 0; const auto& [id, talent] : Tables().GetCsvCharacterSkillDic()) {
            if (!talent->is_daily)
                continue;
            // i grows only for daily talents, because the others have been skipped above. With 3
            // characters, the fourth daily talent is shown with the first character again.
            day.CharacterID = characters[i++ % characters.size()];
            // One talent fills both places, so its text is tried as a buff and as a debuff in a
            // single reading.
            day.Buff = day.Debuff = id;
            daily.ShowUI(day);
            Read();
        }
        UIDailyChallengeDetail& detail = Open<UIDailyChallengeDetail>("UIDailyChallengeDetail", 1);
        for (const int32_t id : characters) {
            detail.ShowUI(id);
            Read();
        }
    }

    void ReadTutorials()
    {
        UITutorial& tutorial = Open<UITutorial>("UITutorial");
        for (const auto& [id, lesson] : Tables().GetCsvTutorials()) {
            tutorial.ShowUI(id);
            // ShowUI already shows the first page, so a lesson of 3 pages takes 2 presses. Each
            // lesson needs at least one page, since the unsigned subtraction would wrap at 0.
            Browse(HotkeyDefine::MoveRight, lesson->mobile_pages.size() - 1);
        }
    }

    void ReadRewards()
    {
        const std::vector<int32_t> rewards = Tables().GetCsvAchievementRewards().Keys();
        // All rewards at once test the crowded layout, and the loop below then shows them singly.
        auto& screen = Open<UIAchievementReward>("UIAchievementReward", rewards, nullptr);
        // The rewards are read again when the confirm button has come, since it may take room from
        // the other texts.
        Session().Await("UIAchievementReward/MobileConfirm", 2);
        Read();
        for (const int32_t id : rewards) {
            screen.ShowUI({id}, nullptr);
            Read();
        }
    }

    // The texts that the code asks for by a Chinese key are questions, notices and toasts.
    void ReadNotices()
    {
        const Action nothing = [] {};
        auto& window =
            Open<UIGeneralConfirmWindow>("UIGeneralConfirmWindow", Localize("适龄提示文字"), nothing, nothing);
        UIExt::ShowGeneralTip(Localize("满级提示"));
        for (const auto& [key, row] : Tables().GetCsvLocalizeMiscs()) {
            if (!key.ends_with("提示"))
                continue;
            window.ShowUIConfirmSkip(row->content(), nothing, nothing);
            UIExt::ShowGeneralTip(row->content());
            // Half the usual time, so that the tip is read while it is still up.
            Run(Settling / 2);
            Read();
            // The tip is walked as a root of its own, so its texts are measured against the whole
            // screen and not compared with those of the window.
            Read(Session().Await("UIGeneralTip", 1));
        }
    }

    void ReadWorkshop()
    {
        SkillNode& head = Chain(*Player::I().Brains.at(0), {"quick_spine"});
        Chain(head, {"spitter"});
        // Cuts the head of the new chain off its brain again, so the detail screen is opened for
        // an organ that is not connected.
        SkillNodeManager::I().DisconnectSkillNode(Player::I(), head, false);
        Open<UINodeComponentDetail>("UINodeComponentDetail", head);
        ReadEveryOrgan();

        Open<UISkillWorkshop>("UISkillWorkshop", Grow("spitter"));
        ReadEveryOrgan();
        UISkillWorkshop& workshop = Open<UISkillWorkshop>("UISkillWorkshop");
        // Taken from the living icon, because the finger needs a path and this one holds wherever
        // the first organ sits.
        const std::string organ = Drive::PathOf(workshop.SkillNodeIcons().at(0)->Owner());
        Tap(organ);
        Look("Selected");
        // The button is tapped only if the info is really open after the tap on the organ.
        if (workshop.IsInfoShown())
            Tap("MobileDetailOffBtn");
        Tap("InventoryComponentBtn");
        Look("Clusters");
        m_finger.Press(organ);
        // The finger rests before it moves, and it stays down during the look. Releasing it
        // earlier would end the drag that is to be read.
        Run(1.1f);
        m_finger.Move("600,300", 0.2f);
        Look("Dragging");
        m_finger.Release();

        Text& warning = Require(Require(workshop.Owner().FindDeep("BrainWaringText")).Get<Text>());
        // The warning is switched on by hand, which spares building a graph for each of the states
        // that the texts below describe.
        Require(workshop.Owner().FindDeep("BrainWarningObj")).SetActive(true);
        for (const char* key : {"已连接大于未连接提示", "已连接种类限制提示", "节点最多的大脑才生效提示", "多心脏脑瘫",
                                "节点超上限脑瘫"}) {
            warning.SetText(Localize(key));
            Look("Warning");
        }
        Open<UISkillViewOnly>("UISkillViewOnly");
        ReadEveryOrgan();
    }

    void ReadLobbyAndShop()
    {
        Player& player = Player::I();
        player.Cell = 99'999;
        UILobby& lobby = Open<UILobby>("UILobby");
        // The loops below put other characters in place to see their screens. The player's own one
        // is restored at the end, because the test goes on with the same player.
        const int32_t own = player.CharacterID;
        for (const auto& [id, row] : Tables().GetCsvCharacters()) {
            player.CharacterID = id;
            lobby.ShowUI();
            Read();
        }
        // Between them these characters' shops sell everything.
        OrderedSet<int32_t> seen;
        for (const auto& [id, row] : Tables().GetCsvCharacters()) {
            const size_t before = seen.Size();
            for (const int32_t purchase : row->endless_purchase)
                seen.Add(purchase);
            // A shop that adds nothing new is passed over: after one that sells 1, 2 and 3, a shop
            // with 2 and 3 is not opened.
            if (seen.Size() == before)
                continue;
            player.CharacterID = id;
            Open<UIShop>("UIShop");
            Browse(HotkeyDefine::MoveDown, row->endless_purchase.size());
        }
        player.CharacterID = own;
    }

    void ReadOffers()
    {
        using Mode = UISelectSkillNodeReward::Mode;
        Player::I().LevelLooted = {&Grow("spitter"), &Grow("heavy_spine")};
        Open<UILevelReward>("UILevelReward");
        ReadEveryOrgan();
        Player::I().LevelUpSkillNodeSelectChance = 2;
        for (const auto& [mode, count] :
             {std::pair{Mode::Purchase, 3}, {Mode::LevelUpReward, 4}, {Mode::PassLevel, 3}}) {
            // Grow runs once for each mode, and the vector repeats that one organ count times,
            // enough to fill the offer.
            Open<UISelectSkillNodeReward>("UISelectSkillNodeReward",
                                          std::vector<Ref<SkillNode>>(count, &Grow("heavy_spine")), mode);
            // Purchase is read only with the organ it was opened with. The other modes also go
            // through all the organs.
            if (mode != Mode::Purchase)
                ReadEveryOrgan();
        }
    }

    void ReadScreensWithoutAWayIn()
    {
        Open<UIMyOrgan>("UIMyOrgan");
        Open<UIAllNodeInventory>("UIAllNodeInventory");
        for (const char* id : {"UIInventory", "UIReplaceSkill"}) {
            UIManager::I().HideAllUIContent();
            // Opened by id through their base type and read as they come up, without a call to
            // ShowUI.
            OpenScreen<UIMain>(id);
            Look();
        }
        UIManager::I().HideAllUIContent();
        const std::vector<int32_t> ids = Tables().GetCsvPotions().Keys();
        const std::vector potions{Make<Potion>(ids.front()), Make<Potion>(ids.back())};
        // This screen is opened by an event and not through Open, which is why the others are
        // hidden by hand above.
        EventHub::I().NotifyChestRewardForSelect(potions, ChestType::Gold, false, 30, 12);
        Look();
    }

    void ReadEnding()
    {
        for (const bool win : {true, false}) {
            UIManager::I().HideAllUIContent();
            // The result is shown with ShowWin instead of ShowUI, so Open cannot be used. The hint
            // is awaited before the look, so that it is read as well.
            OpenScreen<UIGameResult>("UIGameResult").ShowWin(win, true);
            Session().Await("UIGameResult/HintObj", 10);
            Look(win ? "Won" : "Lost");
        }
        for (const bool daily : {true, false}) {
            // Must be set before the summary opens. The order of the values leaves the flag off
            // for what follows.
            Player::I().DailyChallenge = daily;
            Open<UISummary>("UISummary");
        }
        Open<UIReserveOrgan>("UIReserveOrgan");
        ReadEveryOrgan();
    }

private:
    Drive::Finger m_finger{Session(), 0};
    // Holds the node's path with its fault but not the text, so a label that fails with twenty
    // texts is reported once.
    OrderedSet<std::string> m_faults;
    OrderedSet<std::string> m_shown;
    // A text that is asked for and has no row is only a warning to the game.
    const Testing::LogListener m_listener{
        [](const LogEntry& entry) { EXPECT_NE(entry.level, LogLevel::Warning) << entry.message; }};
};

// The order matters: the fresh account is read first, then everything is unlocked and read again,
// and logging out comes last because it leaves these screens. The rows are checked at the very
// end, when all the texts have been gathered.
TEST_P(ScreenTexts, AreLegibleOutsideARun)
{
    Look("New");
    ReadChoicesOfRun();
    ReadGallery();
    UnlockEverything();
    ReadChoicesOfRun();
    ReadGallery();
    ReadDailyChallenge();
    ReadTutorials();
    ReadRewards();
    Open<UIFunMode>("UIFunMode");
    Open<UIContactUs>("UIContactUs");
    Open<UILab>("UILab");
    Open<UICultivation>("UICultivation", 1);
    Open<UIExperiment>("UIExperiment", 1, 0);
    Open<UITerms>("UITerms");
    Browse(HotkeyDefine::MoveDown, Tables().GetCsvTerms().Size());
    ReadNotices();
    Open<UISetting>("UISetting");
    Tap("LogOutBtn");
    Session().Await("UILoginGame", 10);
    Look();

    ExpectShown(Tables().GetCsvAchievements(), &CsvAchievement::name);
    ExpectShown(Tables().GetCsvAchievementRewards(), &CsvAchievementReward::rewardname);
    ExpectShown(Tables().GetCsvCharacters(), &CsvCharacter::desc);
    ExpectShown(Tables().GetCsvCharacterSkillDic(), &CsvCharacterSkill::desc);
    ExpectShown(Tables().GetCsvDifficultys(),
                [](const CsvDifficulty* row) { return row->difficulty == Difficulty::Train ? "" : row->desc(); });
    ExpectShown(Tables().GetCsvTerms(), &CsvTerm::desc);
    ExpectShown(Tables().GetCsvTutorialContents(), &CsvTutorialContent::content);
}

// Covers the screens that need a player in a run. The account is unlocked before the battle
// starts, and the battle is stopped before the tour of the menus begins.
TEST_P(ScreenTexts, AreLegibleInARun)
{
    UnlockEverything();
    UIManager::I().HideAllUIContent();
    StartQuietBattle();
    Player::I().EndlessMode = true;
    Look();
    EventHub::I().OnBossFormation();
    // Shows the label for the highest level in place of the experience, without having to level
    // the player up.
    Require(Top().FindDeep("LevelMaxObj")).SetActive(true);
    Require(Top().FindDeep("ExpText")).SetActive(false);
    Look("Boss");
    EventHub::I().NotifyManuallyStopBattle();
    Open<UIPause>("UIPause", true);
    Open<UITrainingSetting>("UITrainingSetting");
    ReadOffers();
    ReadLobbyAndShop();
    Open<UIStartGame>("UIStartGame");
    ReadWorkshop();
    ReadScreensWithoutAWayIn();
    ReadEnding();

    // Relies on ReadEveryOrgan having gone through the organs on the screens above.
    ExpectShown(Tables().GetCsvSkillnodes(), &CsvSkillNode::Desc);
    ExpectShown(Tables().GetCsvBattlePurchases(),
                [](const CsvBattlePurchase* row) { return row->Desc(Player::I(), 0); });
}

// Makes one run of each test for every language and names it by the language's code, so that a
// failure tells which one is meant.
INSTANTIATE_TEST_SUITE_P(In, ScreenTexts, testing::Range(size_t{0}, LanguageCodes.size()),
                         [](const auto& language) { return std::string(LanguageCodes[language.param]); });

} // namespace
} // namespace Velmora

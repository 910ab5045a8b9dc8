/*
 * Shows the results of a finished run and then ends that run. ShowUI takes hold of the current
 * player, clears what the last showing left behind and fills in the figures. Retry and Escape both
 * go through Leave, which for a daily challenge first passes through the score upload, and both
 * finish in ExitWithAutoRetry. That step hands over the organs to keep, drops the player and opens
 * the next screen. The upload answers later through callbacks, so m_Player, m_ScoreUploaded and
 * successAni decide what a late answer may still do.
 */
#include "screens/ending/UISummary.h"

#include "data/CsvManager.h"
#include "data/rows/MetaRows.h"
#include "data/text/Localize.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "nodegraph/SkillNode.h"
#include "progress/Player.h"
#include "progress/publisher/PublisherLeaderboardMgr.h"
#include "progress/saves/GameData.h"
#include "progress/saves/GameSaveManager.h"
#include "screens/common/OpenScreen.h"
#include "screens/dialogs/UIGeneralConfirmWindow.h"
#include "screens/ending/UIReserveOrgan.h"
#include "screens/newrun/UISelectDifficulty.h"
#include "screens/start/UIStartGame.h"
#include "screens/unlocks/UIAchievementReward.h"
#include "shell/EventHub.h"
#include "shell/OpManagerExt.h"
#include "ui/UIExt.h"
#include "ui/widgets/GeneralBottomBtns.h"
#include "workshop/UISkillViewOnly.h"

namespace Velmora {

namespace {

// Decides whether the organ button shows, whether a click on it counts and whether organs are
// stored on exit, so the three agree.
bool CanReserve(const Player& player)
{
    return player.EndlessMode && GameData::I().GetEndlessReservePoints() > 0;
}

// The AchievementReward rows that the run has earned, in order.
std::vector<int32_t> RewardsOf(const Player& player)
{
    // An achievement or reward id without a table row is skipped. A reward named by two earned
    // achievements is listed twice.
    std::vector<int32_t> rewards;
    for (const int32_t id : player.PlayerGameData.Achievements)
        if (const CsvAchievement* achievement = CsvManager::I().GetCsvAchievement(id))
            for (const int32_t reward : achievement->rewards)
                if (CsvManager::I().GetCsvAchievementReward(reward))
                    rewards.push_back(reward);
    return rewards;
}

UIGeneralConfirmWindow& OpenWindow()
{
    return OpenScreen<UIGeneralConfirmWindow>("UIGeneralConfirmWindow");
}

} // namespace

void UISummary::Bind(Fields& fields)
{
    UIMain::Bind(fields);
    fields.Required("TimeText", TimeText);
    fields.Required("DifficultyText", DifficultyText);
    fields.Required("LevelCountText", LevelCountText);
    fields.Required("CharacterLvText", CharacterLvText);
    fields.Required("ScoreText", ScoreText);
    fields.Required("DifficultyObj", DifficultyObj);
    fields.Required("ScoreObj", ScoreObj);
    fields.Required("EndlessRelatedObj", EndlessRelatedObj);
    fields.Required("GeneralBottomBtns", GeneralBottomBtns);
    fields.Required("ReserveBtn", ReserveBtn);
    fields.Optional("KBHotkeyTipObj", KBHotkeyTipObj);
    fields.Optional("PadHotkeyTipObj", PadHotkeyTipObj);
}

void UISummary::OnCreate()
{
    UIMain::OnCreate();
    // Optional template fields may be null, hence the check before hiding them.
    for (SceneObject* hint : {KBHotkeyTipObj.Get(), PadHotkeyTipObj.Get()})
        if (hint)
            hint->SetActive(false);
    OpManagerExt::AddClickOp(*ReserveBtn, Handler(this, &UISummary::OnClickReserveBtn));
    AddHotkeyButtonOp(
        HotkeyDefine::Escape, [this] { OnClickEscape(); }, true);
    AddHotkeyButtonOp(
        HotkeyDefine::Retry, [this] { OnClickRetry(); }, true);
    AddHotkeyButtonOp(
        HotkeyDefine::Inventory, [this] { OnClickInventory(); }, true);
    AddHotkeyButtonOp(
        HotkeyDefine::Reserve, [this] { OnClickReserveBtn(); }, true);
}

std::string UISummary::FormatTime(double seconds)
{
    // The time comes from a save, so it may be anything.
    const int32_t whole = seconds > 0 ? static_cast<int32_t>(std::min<double>(seconds, IntMax)) : 0;
    // For 3725 seconds this gives 3725 / 3600 = 1, 62 % 60 = 2 and 3725 % 60 = 5, so "1:02:05".
    // Hours are not wrapped into days. Negative and NaN times fail the comparison above and show
    // as "0:00:00".
    return fmt::format("{}:{:02}:{:02}", whole / 3600, whole / 60 % 60, whole % 60);
}

void UISummary::ShowUI()
{
    GeneralBottomBtns->Show({{BottomBtnType::Inventory, [this] { OnClickInventory(); }},
                             {BottomBtnType::Retry, [this] { OnClickRetry(); }},
                             {BottomBtnType::ReturnToMainMenu, [this] { OnClickEscape(); }}});
    // These belong to one run. A flag left over from the last showing would skip the upload of
    // this score or block leaving.
    tempReserves.clear();
    m_ScoreUploaded = false;
    successAni = false;
    Player& player = Player::I();
    m_Player = &player;
    player.SummaryPhase = true;
    GameSaveManager::I().RecordPlayer();

    TimeText->SetText(FormatTime(player.PlayerGameData.GameElapsed));
    DifficultyObj->SetActive(!player.DailyChallenge);
    DifficultyText->SetText(std::to_string(static_cast<int32_t>(player.PlayerGameData.Difficulty)));
    LevelCountText->SetText(std::to_string(player.CurLevelCount));
    CharacterLvText->SetText(std::to_string(player.Level));
    EndlessRelatedObj->SetActive(CanReserve(player));
    ScoreObj->SetActive(player.DailyChallenge);
    if (player.DailyChallenge)
        ScoreText->SetText(std::to_string(player.CalculateDailyChallengeScore()));
}

void UISummary::OnClickInventory()
{
    OpenScreen<UISkillViewOnly>("UISkillViewOnly").ShowUI();
}

void UISummary::OnClickReserveBtn()
{
    // The Reserve hotkey reaches this too, even while EndlessRelatedObj is hidden, so the
    // condition is checked again.
    if (!CanReserve(*m_Player))
        return;
    if (m_Player->AllSkillNodes.empty())
        UIExt::ShowGeneralTip(Localize("没有器官可保留提示"));
    else
        OpenScreen<UIReserveOrgan>("UIReserveOrgan").ShowUI();
}

void UISummary::TempReserveSkillNode(std::vector<Ref<SkillNode>> nodes)
{
    // Replaces the earlier choice as a whole, so an empty list clears it. Nothing reaches GameData
    // before ExitWithAutoRetry.
    tempReserves = std::move(nodes);
}

void UISummary::Leave(bool retry)
{
    if (m_Player->DailyChallenge)
        CheckScoreNeedUploaded([this, retry] { ExitWithAutoRetry(retry); });
    else
        ExitWithAutoRetry(retry);
}

void UISummary::CheckScoreNeedUploaded(const std::function<void()>& callback)
{
    // The success toast already holds the callback that leaves the screen. Another press during it
    // must not start a second exit.
    if (successAni)
        return;
    const int32_t score = m_Player->CalculateDailyChallengeScore();
    // A score of zero is never sent, and one that is already up is not sent twice.
    if (m_ScoreUploaded || score == 0)
        return callback();

    // Each upload has a flag of its own, as an abandoned one may answer during the next, or during another run.
    const auto stopped = std::make_shared<bool>(false);
    // The flag is set before the callback, so a later answer to this upload cannot run the
    // callback again.
    const auto onSkip = [stopped, callback] {
        *stopped = true;
        callback();
    };
    // Going back only marks the upload as abandoned and stays on the summary. Skipping also goes
    // on to leave.
    OpenWindow().ShowUIReturnSkip(
        Localize("正在上传分数提示"), [stopped] { *stopped = true; }, onSkip);
    PublisherLeaderboardMgr::I().UpdateScore(
        score, [self = Ref<UISummary>(this), run = m_Player, stopped, callback](bool ok, const std::string&) {
            // After the exit m_Player is null, or another player once a new run is summed up, so
            // an answer for the old run is dropped here.
            if (self->m_Player != run)
                return;
            // An abandoned upload still counts if it succeeds. Because of the |=, a later failed
            // attempt does not clear that, and the next try goes straight to the callback.
            self->m_ScoreUploaded |= ok;
            if (!*stopped)
                self->OnUploadAnswered(ok, callback);
        });
}

void UISummary::OnUploadAnswered(bool ok, const std::function<void()>& callback)
{
    if (!ok) {
        // Trying again starts from the top with the same callback, and so with a fresh stopped
        // flag.
        const auto again = [this, callback] { CheckScoreNeedUploaded(callback); };
        return OpenWindow().ShowUIConfirmSkip(Localize("上传失败重试提示"), again, callback);
    }
    // Set before the toast, which runs the callback and with it the exit.
    successAni = true;
    UIManager::I().HideUIContent<UIGeneralConfirmWindow>();
    UIExt::ShowGeneralTip(Localize("上传成功提示"), callback);
}

void UISummary::ExitWithAutoRetry(bool retry)
{
    // The player is still read after SetPlayer(nullptr), for the rewards and for a new game like
    // this one, so it is held here.
    const Ref<Player> player = &Player::I();
    if (CanReserve(*player))
        GameData::I().ReserveSkillNode(*player, tempReserves);
    // The organs can be opened while the upload's toast runs, and must not outlive their player.
    UIManager::I().HideUIContent<UISkillViewOnly>();
    // Listeners are told while the player is still the current one.
    EventHub::I().NotifyGameEnd(*player);
    Player::SetPlayer(nullptr);
    m_Player = nullptr;
    tempReserves.clear();
    CloseUI();

    if (const std::vector<int32_t> rewards = RewardsOf(*player); !rewards.empty())
        OpenScreen<UIAchievementReward>("UIAchievementReward").ShowUI(rewards, retry ? player.Get() : nullptr);
    else if (retry)
        UISelectDifficulty::CreateNewGameLike(*player);
    else
        OpenScreen<UIStartGame>("UIStartGame").ShowUI();
}

} // namespace Velmora

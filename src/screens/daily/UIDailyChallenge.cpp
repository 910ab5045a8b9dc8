/*
 * Shows one day's challenge, counts down to the end of that day and pages through its ranking.
 * ShowUI stores the content first, and the texts, the detail popup and the start of a run all read
 * it from there. Page changes go through SetPageIndex, which updates the page buttons and, on the
 * global board, fills the rows from entries that DailyChallengeManager already holds. When the day
 * runs out, either in OnFrame or on pressing start, RefreshNewDayData replaces the screen with the
 * title screen.
 */
#include "screens/daily/UIDailyChallenge.h"

#include "data/CsvManager.h"
#include "data/rows/CharacterRows.h"
#include "data/text/Localize.h"
#include "data/text/TermExtract.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "framework/util/TimeUtils.h"
#include "progress/daily/DailyChallengeManager.h"
#include "progress/saves/GameSaveData.h"
#include "screens/common/OpenScreen.h"
#include "screens/daily/LeaderboardUnit.h"
#include "screens/daily/UIDailyChallengeDetail.h"
#include "screens/newrun/SelCharacterUnit.h"
#include "screens/newrun/UISelectDifficulty.h"
#include "screens/start/UIStartGame.h"
#include "shell/OpManagerExt.h"
#include "ui/UIExt.h"
#include "ui/UIManager.h"
#include "ui/widgets/GeneralBottomBtns.h"

namespace Velmora {

void UIDailyChallenge::Bind(Fields& fields)
{
    UIMain::Bind(fields);
    fields.Required("DateText", DateText);
    fields.Required("CharacterUnit", CharacterUnit);
    fields.Required("DetailKbBtn", DetailKbBtn);
    fields.Required("CharacterText", CharacterText);
    fields.Required("ChallengeBuffScroll", ChallengeBuffScroll);
    fields.Required("ChallengeBuffText", ChallengeBuffText);
    fields.Required("ChallengeDebuffText", ChallengeDebuffText);
    fields.Required("StartGameBtn", StartGameBtn);
    fields.Required("LeftTimeText", LeftTimeText);
    fields.Required("UnitsTrans", UnitsTrans);
    fields.Required("LeftPageBtn", LeftPageBtn);
    fields.Required("RightPageBtn", RightPageBtn);
    fields.Required("SelfRankBtn", SelfRankBtn);
    fields.Required("GlobalBtn", GlobalBtn);
    fields.Required("GlobalObj", GlobalObj);
    fields.Required("FriendBtn", FriendBtn);
    fields.Required("FriendObj", FriendObj);
    fields.Required("GeneralBottomBtns", GeneralBottomBtns);
}

void UIDailyChallenge::OnCreate()
{
    UIMain::OnCreate();
    // The rows are those placed under UnitsTrans, so their number sets the page size. They need
    // their index before HideRows, which picks the stripe from it.
    LeaderboardUnits = UnitsTrans->GetAllInChildren<LeaderboardUnit>();
    PageCount = SizeOf(LeaderboardUnits);
    for (int32_t i = 0; i < PageCount; ++i)
        LeaderboardUnits[i]->SetIndex(i);
    HideRows();

    // Ties a button and a hotkey to the same handler. The inner lambda copies the member pointer
    // because it outlives this call.
    const auto bind = [this](Button& button, HotkeyDefine hotkey, void (UIDailyChallenge::*handler)()) {
        OpManagerExt::AddClickOp(button, Handler(this, handler));
        AddHotkeyButtonOp(hotkey, [this, handler] { (this->*handler)(); });
    };
    bind(*DetailKbBtn, HotkeyDefine::GeneralPadStart, &UIDailyChallenge::ShowCharacterAndDifficultyDetail);
    bind(*StartGameBtn, HotkeyDefine::SkillWorkShopX, &UIDailyChallenge::OnClickStartGame);
    bind(*LeftPageBtn, HotkeyDefine::GeneralLB, &UIDailyChallenge::OnClickLeftPageBtn);
    bind(*RightPageBtn, HotkeyDefine::GeneralRB, &UIDailyChallenge::OnClickRightPageBtn);
    bind(*SelfRankBtn, HotkeyDefine::GeneralPadSelect, &UIDailyChallenge::OnClickSelfRankBtn);
    OpManagerExt::AddClickOp(*GlobalBtn, Handler(this, &UIDailyChallenge::OnClickGlobalBtn));
    OpManagerExt::AddClickOp(*FriendBtn, Handler(this, &UIDailyChallenge::OnClickFriendBtn));
    // There are just two boards, so both triggers do the same: each switches to the other one.
    AddHotkeyButtonOp(HotkeyDefine::SkillWorkShopLT, [this] { OnChangeType(); });
    AddHotkeyButtonOp(HotkeyDefine::SkillWorkShopRT, [this] { OnChangeType(); });
    AddHotkeyButtonOp(HotkeyDefine::Escape, [this] { OnClickReturn(); });
    // The stick is only recorded here; OnFrame does the scrolling.
    AddHotkeyOp(HotkeyDefine::RightStick, [this](Vector2 stick) { scrollDown.Follow(stick); });
    GeneralBottomBtns->Show({{BottomBtnType::Return, [this] { OnClickReturn(); }}});
}

void UIDailyChallenge::ShowUI(const DailyChallengeContent& content)
{
    const DateTime day = content.DateTime;
    DateText->SetText(fmt::format("-{}/{}/{}-", day.Year(), day.Month(), day.Day()));
    // Has to be stored before ShowTextContent, which shows nothing without it.
    m_Content = content;
    // The day's character may be one that this account has not unlocked.
    CharacterUnit->SetCharacter(CsvManager::I().GetCsvCharacters().At(content.CharacterID), true);
    CharacterUnit->PlayIdle();
    ShowTextContent();
    m_TodayLeftTime = TimeUtils::TodayLeftTime(DailyChallengeManager::I().GetCurrentTime());
    // The board must be chosen before SetPageIndex, which fills rows just for the global one. A
    // reopened screen thus starts on the first global page, whatever was shown last.
    CurLeaderboardType = LeaderboardType::Global;
    RefreshLeaderboardType();
    SetPageIndex(0);
}

void UIDailyChallenge::ShowTextContent()
{
    // A request to redisplay the translated texts may come while no challenge is set.
    if (!m_Content)
        return;
    const CsvManager& tables = CsvManager::I();
    CharacterText->SetText(tables.GetCsvCharacters().At(m_Content->CharacterID).name());
    // Buff and debuff are both ids into the character skill table.
    ChallengeBuffText->SetText(TermExtract::ExtractTerm(tables.GetCsvCharacterSkillDic().At(m_Content->Buff).desc()));
    ChallengeDebuffText->SetText(
        TermExtract::ExtractTerm(tables.GetCsvCharacterSkillDic().At(m_Content->Debuff).desc()));
}

void UIDailyChallenge::OnFrame()
{
    if (!m_Content)
        return;
    // A reference, so the subtraction and the reset below change the member itself.
    TimeSpan& left = m_TodayLeftTime;
    // Written before the subtraction, so the text never shows a negative time. Each part is padded
    // to two digits: 1 hour, 2 minutes and 5 seconds give 01:02:05.
    LeftTimeText->SetText(fmt::format("{:02}:{:02}:{:02}", left.Hours(), left.Minutes(), left.Seconds()));
    left = left - TimeSpan::FromSeconds(Time::Delta());
    if (left.Ticks <= 0) {
        left = {};
        RefreshNewDayData();
    }
    if (scrollDown)
        UIExt::ManualScrollVertical(*ChallengeBuffScroll, scrollDown.Direction());
}

void UIDailyChallenge::RefreshNewDayData()
{
    // This screen and all others go before the title opens, and the title is then asked for the
    // daily challenge, so the new day's content comes in by the usual way.
    CloseUI();
    UIManager::I().HideAllUIContent();
    UIStartGame& title = OpenScreen<UIStartGame>("UIStartGame");
    title.ShowUI();
    title.ShowDailyChallenge();
}

void UIDailyChallenge::OnClickStartGame()
{
    // A saved run that can still be continued would be overwritten, so the new one starts only
    // after the player agrees.
    if (GameSaveData::ContinueValid())
        UIExt::ShowGeneralConfirmReturn(
            Localize("覆盖存档提示"), [this] { TryStartGame(); }, nullptr);
    else
        TryStartGame();
}

void UIDailyChallenge::TryStartGame()
{
    const DailyChallengeContent& content = Require(m_Content);
    // The countdown just adds up frame times, so the day is compared once more with the manager's
    // clock. If it has changed, no run starts and the new day's challenge is fetched instead.
    if (TimeUtils::IsDifferentDay_0Oclock(content.DateTime, DailyChallengeManager::I().GetCurrentTime()))
        return RefreshNewDayData();
    CloseUI();
    UIManager::I().HideUIContent<UIStartGame>();
    // Character and challenge come from the stored content, so the run matches what the screen
    // showed.
    UISelectDifficulty::CreateNewGame(content.CharacterID, Difficulty::Daily, false, false, true, content);
}

void UIDailyChallenge::ShowCharacterAndDifficultyDetail()
{
    auto& detail = OpenScreen<UIDailyChallengeDetail>("UIDailyChallengeDetail");
    detail.ShowUI(Require(m_Content).CharacterID);
}

// Doesn't check the range: the callers in this class do that. The index is stored before
// RefreshPageBtn, which works out both buttons from it.
void UIDailyChallenge::SetPageIndex(int32_t page)
{
    m_PageIndex = page;
    RefreshPageBtn();
    if (IsGlobal())
        RefreshGlobalLeaderboard(page);
}

bool UIDailyChallenge::HasNextPage() const
{
    const DailyChallengeManager& daily = DailyChallengeManager::I();
    const int32_t entries = IsGlobal() ? daily.GlobalEntriesCount() : daily.FriendEntriesCount();
    // With 10 rows and 25 entries, page 1 has a next page as 20 < 25, but page 2 has none as 30 is
    // not. Exactly 20 entries end at page 1, so no empty page follows. Without rows there is never
    // a next page.
    return PageCount > 0 && (m_PageIndex + 1) * PageCount < entries;
}

void UIDailyChallenge::RefreshPageBtn()
{
    LeftPageBtn->Owner().SetActive(m_PageIndex > 0);
    RightPageBtn->Owner().SetActive(HasNextPage());
}

void UIDailyChallenge::HideRows()
{
    // Rows keep their stripe, so an empty board still looks like a list.
    for (const Ref<LeaderboardUnit>& row : LeaderboardUnits)
        row->HideInfo();
}

void UIDailyChallenge::RefreshGlobalLeaderboard(int32_t page)
{
    const DailyChallengeManager& daily = DailyChallengeManager::I();
    // Page 2 with 10 rows starts at entry 20 and asks for entries 20 to 29.
    const int32_t first = PageCount * page;
    // A page that starts beyond the known entries leaves the rows as they are, which is why this
    // comes before HideRows.
    if (daily.GlobalEntriesCount() < first)
        return;
    // A short last page fills only its top rows; without this the others would still show players
    // from the page before.
    HideRows();
    size_t row = 0;
    daily.ForEachDownloadedEntries(first, first + PageCount - 1, [&](const Online::Ranking& entry, bool isSelf) {
        // Entries fill the rows from the top in the order they arrive. Their rank counts from 0
        // and the row's from 1, so the leader's 0 is shown as 1.
        LeaderboardUnits.at(row++)->SetInfo(entry.Rank + 1, entry.User.nickname, ToInt(entry.Value), isSelf);
    });
}

void UIDailyChallenge::RefreshLeaderboardType()
{
    // Each board has a button to switch to it and an object that marks it as current; just one of
    // the two is visible for each board.
    GlobalBtn->Owner().SetActive(!IsGlobal());
    GlobalObj->SetActive(IsGlobal());
    FriendBtn->Owner().SetActive(IsGlobal());
    FriendObj->SetActive(!IsGlobal());
}

void UIDailyChallenge::OnClickLeftPageBtn()
{
    // Checked again here because the hotkey works even while the button is hidden.
    if (m_PageIndex > 0)
        SetPageIndex(m_PageIndex - 1);
}

void UIDailyChallenge::OnClickRightPageBtn()
{
    if (HasNextPage())
        SetPageIndex(m_PageIndex + 1);
}

void UIDailyChallenge::OnClickSelfRankBtn()
{
    const DailyChallengeManager& daily = DailyChallengeManager::I();
    const int32_t rank = IsGlobal() ? daily.GlobalRank() : daily.FriendRank();
    // A negative rank means the player is not on the board, so there is no page to go to.
    if (rank < 0)
        UIExt::ShowGeneralTip(Localize("没有玩家排名提示"));
    else
        SetPageIndex(PageCount > 0 ? rank / PageCount : 0);
}

void UIDailyChallenge::OnClickGlobalBtn()
{
    // Without this, choosing the current board again would throw the player back to page 0.
    if (IsGlobal())
        return;
    CurLeaderboardType = LeaderboardType::Global;
    RefreshLeaderboardType();
    SetPageIndex(0);
}

void UIDailyChallenge::OnClickFriendBtn()
{
    if (!IsGlobal())
        return;
    CurLeaderboardType = LeaderboardType::Friend;
    RefreshLeaderboardType();
    // Only the global board is downloaded.
    HideRows();
}

void UIDailyChallenge::OnChangeType()
{
    if (IsGlobal())
        OnClickFriendBtn();
    else
        OnClickGlobalBtn();
}

} // namespace Velmora

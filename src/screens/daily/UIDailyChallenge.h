/*
 * Declares the screen that presents a daily challenge and its paged ranking. Its state falls into
 * two parts: the stored challenge with its countdown, and the chosen board with its page. The
 * private refresh methods derive what is visible from that state, so a change of state has to be
 * followed by the matching refresh.
 */
#pragma once

#include "progress/daily/DailyChallengeContent.h"
#include "screens/common/StickScroll.h"
#include "shell/Prelude.h"
#include "ui/UIMain.h"

namespace Engine {
class Button;
class ScrollView;
class Text;
} // namespace Engine

namespace Velmora {

class GeneralBottomBtns;
class LeaderboardUnit;
class SelCharacterUnit;

// The day's challenge, the time left for it and its leaderboard. When the day ends it has the title screen fetch the
// next one.
class UIDailyChallenge final : public UIMain {
public:
    enum class LeaderboardType : int32_t { Global = 0, Friend = 1 };

    // The leaderboard must have been downloaded.
    void ShowUI(const DailyChallengeContent& content);

    // From 0.
    int32_t PageIndex() const { return m_PageIndex; }
    // Shows the page at once. The index is taken as it is, so it must not be negative.
    void SetPageIndex(int32_t page);

    void Bind(Fields& fields) override;
    void OnCreate() override;
    void OnFrame() override;
    // Writes just the texts from the tables again; page, board and countdown stay as they are.
    void TranslatableTextContentDisplay() override { ShowTextContent(); }

private:
    void ShowTextContent();
    void RefreshNewDayData();
    void OnClickStartGame();
    // Runs after any question about the saved run, and turns to the new day if the challenge has
    // expired meanwhile.
    void TryStartGame();
    void ShowCharacterAndDifficultyDetail();
    void OnClickReturn() { CloseUI(); }

    bool IsGlobal() const { return CurLeaderboardType == LeaderboardType::Global; }
    // Works on the entry count of the current board, so its answer can change with the board.
    bool HasNextPage() const;
    void HideRows();
    void RefreshPageBtn();
    void RefreshGlobalLeaderboard(int32_t page);
    void RefreshLeaderboardType();
    void OnClickLeftPageBtn();
    void OnClickRightPageBtn();
    void OnClickSelfRankBtn();
    void OnClickGlobalBtn();
    void OnClickFriendBtn();
    void OnChangeType();

    Ref<Text> DateText;
    Ref<SelCharacterUnit> CharacterUnit;
    Ref<Button> DetailKbBtn;
    Ref<Text> CharacterText;
    Ref<ScrollView> ChallengeBuffScroll;
    Ref<Text> ChallengeBuffText;
    Ref<Text> ChallengeDebuffText;
    Ref<Button> StartGameBtn;
    Ref<Text> LeftTimeText;
    Ref<SceneObject> UnitsTrans;
    Ref<Button> LeftPageBtn;
    Ref<Button> RightPageBtn;
    Ref<Button> SelfRankBtn;
    Ref<Button> GlobalBtn;
    Ref<SceneObject> GlobalObj;
    Ref<Button> FriendBtn;
    Ref<SceneObject> FriendObj;
    // The type is qualified because the member has the same name and hides the class in this
    // scope.
    Ref<Velmora::GeneralBottomBtns> GeneralBottomBtns;

    // In page order: element 0 is the top row.
    std::vector<Ref<LeaderboardUnit>> LeaderboardUnits;
    // Empty until ShowUI; starting a run or opening the detail popup requires it.
    std::optional<DailyChallengeContent> m_Content;
    // Set from the clock in ShowUI, then lowered by the frame time in OnFrame.
    TimeSpan m_TodayLeftTime;
    int32_t m_PageIndex = 0;
    int32_t PageCount = 0; // rows on a page
    LeaderboardType CurLeaderboardType = LeaderboardType::Global;
    StickScroll scrollDown;
};

} // namespace Velmora

#pragma once

#include "engine/ui/Button.h"
#include "progress/Difficulty.h"
#include "progress/daily/DailyChallengeContent.h"
#include "ui/UIMain.h"

namespace Engine {
class Text;
}

namespace Velmora {

class GeneralBottomBtns;
class ImageSwitch;
class Player;
class SelDifficultyUnit;

// The second step of a new run: the difficulty and the modes. The choice is remembered for as long as the game runs.
class UISelectDifficulty final : public UIMain, public IClickTarget {
public:
    enum class OpMode : int32_t { ModeSwitch, EnterGame };
    enum class ModeTarget : int32_t { Endless, Fun, EditFun };

    // The one place where a run is made. It enters the first level. A mode that is still locked is dropped.
    static void CreateNewGame(int32_t chararcterID, Difficulty difficulty, bool endlessMode, bool funmode,
                              bool dailyChallenge, std::optional<DailyChallengeContent> challengeContent);
    // A new run with the character, difficulty and modes of one that has ended.
    static void CreateNewGameLike(const Player& ended);

    void ShowUI(int32_t cid);
    void TryEnterGame();
    void OnClickConfirm() { TryEnterGame(); }
    void OnClickClose();
    void OnClickMapUnit(SelDifficultyUnit& unit);
    void SetEndlessMode();
    void SetFunMode();
    void EditFunMode();

    // For a template's own bindings.
    void SelLeftDifficulty() { StepDifficulty(-1); }
    void SelRightDifficulty() { StepDifficulty(1); }
    void TrySetModeTarget(ModeTarget target);
    OpMode CurOpMode() const { return curOpMode; }
    void SetCurOpMode(OpMode mode);
    ModeTarget CurModeTarget() const { return curModeTarget; }
    void SetCurModeTarget(ModeTarget target);
    Velmora::InputMode CurInputMode() const;
    void SetUIByInputMode(Velmora::InputMode mode);

    void Bind(Fields& fields) override;
    void OnCreate() override;
    bool RunClickOperation(const std::string& operation) override;

private:
    void Init();
    void SetCurDifficultyUnit(SelDifficultyUnit& unit);
    void StepDifficulty(int step);
    bool IsEndlessUnlocked() const;
    void RefreshMarks();
    void RefreshEndless();
    void RefreshFun();

    // From the template.
    Ref<Text> DifficultyNameText;
    Ref<Text> DifficultyDescText;
    Ref<SceneObject> MapListTrans;
    Ref<Velmora::GeneralBottomBtns> GeneralBottomBtns;
    Ref<Button> EnterGameBtn;
    Ref<Button> EndlessSwitchBtn;
    Ref<Button> FunSwitchBtn;
    Ref<Button> EditFunBtn;
    Ref<ImageSwitch> EnterGameSwitchImg;
    Ref<ImageSwitch> EndlessSwitchImg;
    Ref<ImageSwitch> FunSwitchImg;
    Ref<SceneObject> EndlessSwitchObj;
    Ref<SceneObject> EndlessLockedObj;
    Ref<SceneObject> EndlessNAObj;
    Ref<SceneObject> FunModeObj;
    Ref<SceneObject> FunLockedObj;
    Ref<SceneObject> FunHintObj;

    // Marks and tips for keys and pads. Touch play never shows them, so a template may leave them out.
    Ref<SceneObject> SelEndlessObj;
    Ref<SceneObject> SelFunObj;
    Ref<SceneObject> SelEditFunObj;
    Ref<SceneObject> LBTipObj;
    Ref<SceneObject> RBTipObj;

    int32_t chararcterID = 0;
    std::vector<Ref<SelDifficultyUnit>> selDifficultyUnits;
    Ref<SelDifficultyUnit> curDifficultyUnit;
    int curIndex = 0;
    bool endlessMode = false; // one switch for all tiles, also those on which it is locked
    bool funMode = false;
    OpMode curOpMode = OpMode::EnterGame;
    ModeTarget curModeTarget = ModeTarget::Endless;
};

} // namespace Velmora

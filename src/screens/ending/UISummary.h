#pragma once

#include "ui/UIMain.h"

namespace Engine {
class Button;
class Text;
} // namespace Engine

namespace Velmora {

class GeneralBottomBtns;
class Player;
class SkillNode;

// The figures of a finished run. The run ends only when this screen is left, and a daily score is uploaded first.
class UISummary final : public UIMain {
public:
    // Such as "1:02:05".
    static std::string FormatTime(double seconds);

    void ShowUI();
    void OnClickEscape() { Leave(false); }
    void OnClickRetry() { Leave(true); }
    void OnClickInventory();
    void OnClickReserveBtn();
    // The organs to keep for the next endless run; they are stored on leaving.
    void TempReserveSkillNode(std::vector<Ref<SkillNode>> nodes);
    // Runs `callback` once the score is up or the player has skipped the upload.
    void CheckScoreNeedUploaded(const std::function<void()>& callback);
    void ExitWithAutoRetry(bool retry);

    void Bind(Fields& fields) override;
    void OnCreate() override;

private:
    void Leave(bool retry);
    void OnUploadAnswered(bool ok, const std::function<void()>& callback);

    // From the template.
    Ref<Text> TimeText;
    Ref<Text> DifficultyText;
    Ref<Text> LevelCountText;
    Ref<Text> CharacterLvText;
    Ref<Text> ScoreText;
    Ref<SceneObject> DifficultyObj;
    Ref<SceneObject> ScoreObj;
    Ref<SceneObject> EndlessRelatedObj;
    Ref<Velmora::GeneralBottomBtns> GeneralBottomBtns;
    Ref<Button> ReserveBtn;

    // Key hints. Touch play never shows them, so a template may leave them out.
    Ref<SceneObject> KBHotkeyTipObj;
    Ref<SceneObject> PadHotkeyTipObj;

    Ref<Player> m_Player;
    std::vector<Ref<SkillNode>> tempReserves;
    bool m_ScoreUploaded = false;
    bool successAni = false; // the toast of a finished upload is running, and will leave the screen
};

} // namespace Velmora

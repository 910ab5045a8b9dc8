#pragma once

#include "data/text/GameLanguage.h"
#include "progress/GameFps.h"
#include "screens/options/SettingSelState.h"
#include "shell/GameResolution.h"
#include "ui/UIMain.h"
#include "ui/widgets/PageUpDown.h"

namespace Engine {
class Button;
class Graphic;
class Text;
} // namespace Engine

namespace Velmora {

class GeneralBottomBtns;
class SettingSwitch;
class VolumeBar;

// The player's options. Each change goes to GameDataManager at once; the screen keeps nothing but the selected row.
class UISetting final : public UIMain {
public:
    using SelState = SettingSelState;

    static std::string ResolutionTextDisplay(GameResolution resolution);
    static std::string FpsTextDisplay(GameFps fps);

    void ShowUI();
    void OnConfirm();
    void OnDirectionMove(InputDirection direction);

    SelState CurState() const { return curState; }
    void SetCurState(SelState state);

    void Bind(Fields& fields) override;
    void OnCreate() override;
    void TranslatableTextContentDisplay() override;

private:
    static constexpr size_t RowCount = 10;

    struct RowColors {
        Color normalColor;
        Color highlightedColor;

        void Bind(Fields& fields);
    };

    // The row's control; none for a row of another kind.
    VolumeBar* BarOf(SelState row) const;
    SettingSwitch* SwitchOf(SelState row) const;

    void BindRow(SelState row);
    void BindPageButtons(SelState row, Button& down, Button& up);
    void BindHotkeys();
    void ResetCyclers();
    void ShowSwitches();
    // Left and right on the selected row.
    void Adjust(bool up);
    void OnStick(Vector2 stick);

    // From the template.
    Ref<VolumeBar> MusicBar;
    Ref<VolumeBar> SoundEffectBar;
    Ref<VolumeBar> EffectAlphaBar;
    Ref<Text> LanguageText;
    Ref<Text> ResolutionText;
    Ref<Text> FpsText;
    Ref<Button> LangPageUpBtn;
    Ref<Button> LangPageDownBtn;
    Ref<Button> ResPageUpBtn;
    Ref<Button> ResPageDownBtn;
    Ref<Button> FpsPageUpBtn;
    Ref<Button> FpsPageDownBtn;
    Ref<Button> LogOutBtn;
    Ref<SettingSwitch> AutoAlphaSwitch;
    Ref<SettingSwitch> MouseMoveSwitch;
    Ref<SettingSwitch> ShowDamageSwitch;
    Ref<SettingSwitch> LabelFirstSwitch;
    Ref<SceneObject> DisableEffectAlphaObj;
    Ref<SceneObject> EnableEffectAlphaObj;
    Ref<Velmora::GeneralBottomBtns> GeneralBottomBtns;
    RowColors ColorBlock;

    std::array<std::vector<Ref<Graphic>>, RowCount> m_rowGraphics; // tinted to show the selected row
    std::optional<PageUpDown<GameLanguage>> Language;
    std::optional<PageUpDown<GameResolution>> Resolution;
    std::optional<PageUpDown<GameFps>> Fps;
    SelState curState = SelState::None;
};

} // namespace Velmora

#pragma once

#include "shell/Prelude.h"
#include "ui/UIMain.h"

namespace Velmora {

class GeneralBottomBtns;
class LabSelectionBtn;

// The two doors of the laboratory. Neither opens, and no other screen leads here.
class UILab final : public UIMain {
public:
    enum class LabMode : int32_t { Cultivation = 0, Difficulty = 1, All = 2 };

    void ShowUI() { SetCurMode(LabMode::Cultivation); }

    LabMode CurMode() const { return curMode; }
    void SetCurMode(LabMode mode);

    void Bind(Fields& fields) override;
    void OnCreate() override;

private:
    void SwitchMode();
    void OnClickLabSelectionBtn(LabMode mode) { SetCurMode(mode); }

    Ref<LabSelectionBtn> CultivationBtn;
    Ref<LabSelectionBtn> DifficultyBtn;
    Ref<Velmora::GeneralBottomBtns> GeneralBottomBtns;

    LabMode curMode = LabMode::Cultivation;
};

} // namespace Velmora

#pragma once

#include "engine/ui/pointer/PointerEvent.h"
#include "ui/UIContent.h"

namespace Velmora {

class VelmoraButton;
// Known to the settings screen as `UISetting::SelState`.
enum class SettingRow : int32_t;

// A row of steps that sets a level by a tap or a sliding finger, between a step-down and a step-up button.
class VolumeBar final : public UIContent {
public:
    SettingRow SelState{};
    Ref<SceneObject> IconsTrans;
    Ref<Sprite> FullHighlight;
    Ref<Sprite> FullNormal;
    Ref<Sprite> EmptyHighlight;
    Ref<Sprite> EmptyNormal;
    Ref<Button> LeftBtn;
    Ref<Button> RightBtn;
    std::vector<Ref<VelmoraButton>> Btns;
    // Filled steps, and all steps.
    int Value = 0;
    int Total = 0;
    std::function<void(SettingRow)> Action_OnClickLeftBtn;
    std::function<void(SettingRow)> Action_OnClickRightBtn;
    std::function<void(int)> Action_OnSetValue;
    bool Highlight = false;

    void SetValue(int v);
    void SetHighlight(bool b);

    void Bind(Fields& fields) override;
    void OnCreate() override;

private:
    void OnClickBtn(int i);
    void OnPointerEnterBtn(int i);
    void OnPointerExitBtn(int i, const PointerEvent& event);
};

} // namespace Velmora

#pragma once

#include "ui/UIContent.h"

namespace Velmora {

// The kinds of action that the bottom bar offers. Each value indexes the bar's table of buttons.
enum class BottomBtnType : int32_t {
    Detail,
    GiveUp,
    Confirm,
    Return,
    Upgrade,
    Inventory,
    Switch,
    Purchase,
    SkillNode,
    Continue,
    TrainSetting,
    Retry,
    Reserve,
    CancelReserve,
    Reset,
    ReturnToMainMenu,
    SwitchInFun,
    SkipUpload,
    Pause,
};

// The bar of actions along a screen's bottom edge. Each kind has a fixed place in three sets, for keyboard, gamepad
// and touch, of which only the last is ever shown. The bar must be active in its screen's template, so that its
// buttons are bound before the first Show hides them.
//
//     GeneralBottomBtns->Show({{BottomBtnType::Return, [this] { CloseUI(); }}});
class GeneralBottomBtns final : public UIContent {
public:
    static constexpr size_t KindCount = static_cast<size_t>(BottomBtnType::Pause) + 1;

    struct Offer {
        BottomBtnType kind;
        Action action;
    };

    // Shows exactly these kinds.
    void Show(const std::vector<Offer>& ps);
    void SetGiveUpCellNum(int num);
    // What a click on that kind's button does.
    void OnClickBtn(BottomBtnType kind);
    // Binds the first button on or below `go` that is active now, if there is one.
    static void AddCb(SceneObject& go, Action a);

    void Bind(Fields& fields) override;
    void OnCreate() override;

private:
    struct Slot {
        Ref<SceneObject> keyboard;
        Ref<SceneObject> pad;
        Ref<SceneObject> mobile;
        Action action;
    };

    std::array<Slot, KindCount> m_slots;
    Ref<SceneObject> Keyboard;
    Ref<Text> KeyboardCellNumText;
    Ref<SceneObject> Controller;
    Ref<Text> PadCellNumText;
    Ref<SceneObject> Mobile;
    Ref<Text> MobileCellNumText;
};

} // namespace Velmora

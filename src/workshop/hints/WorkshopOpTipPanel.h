#pragma once

#include "shell/input/HotkeyDefine.h"
#include "workshop/hints/WorkshopOpTip.h"

namespace Engine {
class Text;
}

namespace Velmora {

// The bar under the workshop's map. It shows the entries whose bit is in a mask; the touch entries are its buttons.
class WorkshopOpTipPanel final : public UIContent {
public:
    int32_t CurOps() const { return m_curOps; }

    void Show(int32_t ops);
    void Hide();
    void SetRecycleNum(int32_t num);
    void StartFillAni(WorkshopOpTip::OpDefine type, float duration);
    void ClearFillAni(WorkshopOpTip::OpDefine type);
    // Shows the set of entries for that device.
    void SetUIByInputMode(InputMode mode);

    void Bind(Fields& fields) override;
    void OnCreate() override;

private:
    std::vector<Ref<WorkshopOpTipWithFillAni>> FillEntries(WorkshopOpTip::OpDefine type) const;

    Ref<SceneObject> ListTrans;
    Ref<Text> GamepadRecycleText;
    Ref<Text> KeyboardRecycleText;
    Ref<Text> MobileRecycleText;
    std::vector<Ref<SceneObject>> KeyboardObjs;
    std::vector<Ref<SceneObject>> GamepadObjs;
    std::vector<Ref<SceneObject>> MobildObjs;
    std::vector<Ref<WorkshopOpTip>> OpTips;
    int32_t m_curOps = 0;
};

} // namespace Velmora

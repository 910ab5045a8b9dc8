#pragma once

#include "shell/Prelude.h"
#include "ui/UIMain.h"

namespace Velmora {

class FunModeOrganMark;
class FunModeOrganPool;
class GeneralBottomBtns;

// Where the player bans types of organs from fun-mode runs. The bans are stored on closing.
class UIFunMode final : public UIMain {
public:
    void ShowUI();
    // Refuses, with a toast, while every trigger or every effector is banned.
    void CloseUI() override;

    FunModeOrganPool* CurPool() const { return curPool; }

    void Bind(Fields& fields) override;
    void OnCreate() override;

private:
    void SetCurPool(FunModeOrganPool& pool);
    void OnDirectionMove(InputDirection direction);
    void OnTriggerBottom(int32_t column);
    void OnEffectorTop(int32_t column);
    void OnClickMark(FunModeOrganPool& pool, FunModeOrganMark& mark);
    void OnClickSwitch();
    void OnClickReset();

    Ref<FunModeOrganPool> TriggerPool;
    Ref<FunModeOrganPool> EffectorPool;
    Ref<Velmora::GeneralBottomBtns> GeneralBottomBtns;

    std::vector<int32_t> triggers;
    std::vector<int32_t> effectors;
    Ref<FunModeOrganPool> curPool;
};

} // namespace Velmora

#pragma once

#include "shell/Prelude.h"
#include "ui/UIContent.h"

namespace Velmora {

class FunModeOrganMark;

// A grid of organ types that can be banned, with at most one of them selected.
class FunModeOrganPool final : public UIContent {
public:
    int32_t HORIZONTAL_COUNT = 4;
    int32_t CurIndex = -1;

    std::function<void(FunModeOrganMark&)> Action_OnClickMark;
    // The selection wants to leave the grid, in that column.
    std::function<void(int32_t)> Action_OnTop;
    std::function<void(int32_t)> Action_OnBottom;

    void ShowData(const std::vector<int32_t>& organs, const std::vector<int32_t>& banned, bool isTrigger);
    std::vector<int32_t> GetBanned() const;

    FunModeOrganMark* CurMark() const { return curMark; }
    void SetCurMark(FunModeOrganMark* mark);
    // An index outside the grid selects nothing.
    void SetSel(int32_t index);
    // In the first or the last row, as near to that column as the row reaches.
    void SetSelTop(int32_t column);
    void SetSelBottom(int32_t column);

    void OnMoveUp();
    void OnMoveDown();
    void OnMoveLeft();
    void OnMoveRight();
    // Bans the selected organ, or lifts its ban.
    void OnSwitchBanned();
    void OnClickReset();

    void Bind(Fields& fields) override;

private:
    int32_t Count() const { return SizeOf(m_organs); }
    void OnClickMark(FunModeOrganMark& mark);

    Ref<SceneObject> ContentTrans;

    std::vector<Ref<FunModeOrganMark>> funModeOrganMarks; // those beyond m_organs are hidden
    std::vector<int32_t> m_organs;
    Ref<FunModeOrganMark> curMark;
};

} // namespace Velmora

#pragma once

#include "screens/common/StickScroll.h"
#include "ui/UIMain.h"

namespace Engine {
class ScrollView;
class Text;
} // namespace Engine

namespace Velmora {

class GeneralBottomBtns;
class MoreHint;
class Player;
class SkillNode;
class SkillNodeIcon;
class SkillNodeInfoUnit;

// After an endless run, marks the organs to keep for the next one. The summary stores them.
class UIReserveOrgan final : public UIMain {
public:
    static constexpr int HORIZONTAL_COUNT = 5;

    static int ReserveLimit();

    // The marks stay for as long as the run does.
    void ShowUI();
    void OnReserveOp();
    void OnResetOp();
    void OnEscape();
    void OnClickSkillNodeIcon(SkillNodeIcon& icon) { SetCurIcon(icon); }
    void OnDirectionMove(InputDirection direction);

    void Bind(Fields& fields) override;
    void OnCreate() override;
    void OnFrame() override;

private:
    void InitList();
    void SetCurIcon(SkillNodeIcon& icon);
    void ShowCountAndBar();

    // From the template.
    Ref<SceneObject> SkillNodeTrans;
    Ref<Text> ReserveCount;
    Ref<Velmora::GeneralBottomBtns> GeneralBottomBtns;
    Ref<Velmora::SkillNodeInfoUnit> SkillNodeInfoUnit;
    Ref<ScrollView> ScrollRect;
    Ref<Velmora::MoreHint> MoreHint;

    Weak<Player> m_player;
    std::vector<Ref<SkillNode>> nodes;
    std::vector<Ref<SkillNodeIcon>> skillNodeIcons; // the first ones show `nodes`
    std::vector<int> reserves;                      // indices of the marked nodes, in marking order
    int CurIndex = 0;
    StickScroll scrollDown;
};

} // namespace Velmora

/*
 * Declares a collection screen with two pages and the state behind it. Button and key handlers
 * narrow down to a few private steps: the page buttons name a page outright through SetCurType,
 * the left and right ones go through TurnPage, and the level handlers go through StepRarity. Each
 * page keeps its own icon list, current icon and index, so a selection on one page is held apart
 * from the selection on the other.
 */
#pragma once

#include "nodegraph/SkillNodeRarity.h"
#include "screens/common/StickScroll.h"
#include "shell/Prelude.h"
#include "ui/UIMain.h"

namespace Engine {
class Button;
class ScrollView;
} // namespace Engine

namespace Velmora {

class AchievementIcon;
class AchievementInfoUnit;
class GeneralBottomBtns;
class OrganIcon;
class SkillNodeInfoUnit;

// The collection: every organ at a chosen rarity on one page, every achievement on the other. The page, the rarity and
// both selections last from one visit to the next.
class UIGallery final : public UIMain {
public:
    enum class ContentType : int32_t { Organ = 0, Achievement = 1 };

    void ShowUI();

    ContentType CurType() const { return curType; }
    void SetCurType(ContentType type);
    SkillNodeRarity CurRarity() const { return curRarity; }
    void SetCurRarity(SkillNodeRarity rarity);

    // By `delta` places in the grid. A step beyond the end stops at the last icon, unless that is in the same row.
    void MoveCurOrganSel(int32_t delta);
    void MoveCurAchievementSel(int32_t delta);

    void Bind(Fields& fields) override;
    void OnCreate() override;
    void OnFrame() override;

    // Starts at -1, which is no position in a list, so that "nothing chosen yet" differs from the
    // first icon at 0. The field is public and plain: a write from outside passes through no
    // check.
    int32_t CurOrganIndex = -1;
    int32_t CurAchievementIndex = -1;

private:
    // Page order for stepping. Each enumerator's value equals its position here, Organ at 0 and
    // Achievement at 1; a new page has to keep that match if code converts between the two.
    static constexpr std::array Pages{ContentType::Organ, ContentType::Achievement};

    void InitShow();
    void SetCurOrganIcon(OrganIcon* icon);
    void SetCurAchievementIcon(AchievementIcon* icon);
    void ShowOrganInfo();
    void TurnPage(int32_t step);
    void StepRarity(int32_t step);
    void OnDirectionMove(InputDirection direction);
    void OnDirectionMove(Vector2 stick);
    void OnClickOrganIcon(OrganIcon& icon);
    void OnClickAchievementIcon(AchievementIcon& icon);
    void OnClickPageLeft() { TurnPage(-1); }
    void OnClickPageRight() { TurnPage(1); }
    void OnClickSkillPageBtn() { SetCurType(ContentType::Organ); }
    void OnClickAchievementPageBtn() { SetCurType(ContentType::Achievement); }
    // Steps the rarity on show, in spite of the name; no skill's level is involved.
    void OnSkillLevelUp() { StepRarity(1); }
    void OnSkillLevelDown() { StepRarity(-1); }
    void OnClickEscape() { CloseUI(); }

    // The type is qualified because the member has the same name: inside the class the bare name
    // would mean the member.
    Ref<Velmora::SkillNodeInfoUnit> SkillNodeInfoUnit;
    Ref<Velmora::AchievementInfoUnit> AchievementInfoUnit;
    Ref<Velmora::GeneralBottomBtns> GeneralBottomBtns;
    Ref<SceneObject> OrganListObj;
    Ref<SceneObject> AchievementListObj;
    Ref<SceneObject> OrganPageSelObj;
    Ref<SceneObject> OrganPageUnselObj;
    Ref<SceneObject> AchievementPageSelObj;
    Ref<SceneObject> AchievementPageUnselObj;
    Ref<Button> OrganPageBtn;
    Ref<Button> AchievementPageBtn;
    Ref<SceneObject> OrganIconTrans;
    Ref<SceneObject> AchievementIconTrans;
    Ref<ScrollView> SkillNodeScrollRect;
    Ref<ScrollView> AchievementScrollRect;
    Ref<Button> SkillNodeLvDownBtn;
    Ref<Button> SkillNodeLvUpBtn;
    Ref<SceneObject> SkillNodeLvCtrlObj;
    Ref<SceneObject> SkillNodeLvDownObj;
    Ref<SceneObject> SkillNodeLvUpObj;
    Ref<SceneObject> LockedInfoObj;

    ContentType curType = ContentType::Organ;
    int32_t TypeIndex = 0;
    std::vector<Ref<OrganIcon>> OrganIcons;
    Ref<OrganIcon> curOrganIcon;
    SkillNodeRarity curRarity = SkillNodeRarity::Low;
    std::vector<Ref<AchievementIcon>> AchievementIcons;
    Ref<AchievementIcon> curAchievementIcon;
    bool inited = false;
    StickScroll scrollDown;
};

} // namespace Velmora

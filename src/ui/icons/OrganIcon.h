#pragma once

#include "nodegraph/SkillBigNodeType.h"
#include "ui/UIContent.h"

namespace Velmora {

class CsvSkillNodeBasic;

// An organ in a list or a grid: its picture in a frame whose shape tells its role and whose colour its rarity.
class OrganIcon final : public UIContent {
public:
    // What it shows; at most one is set.
    Ref<Velmora::SkillNode> SkillNode;
    const Velmora::CsvSkillNode* CsvSkillNode = nullptr;
    const Velmora::CsvSkillNodeBasic* CsvSkillNodeBasic = nullptr;

    std::function<void(OrganIcon&)> Action_OnClickOrganIcon;

    Ref<Button> IconBtn;
    Ref<Button> LockedIconBtn;

    void ShowData(Velmora::SkillNode& node);
    void ShowData(const Velmora::CsvSkillNode& csv);
    void ShowData(const Velmora::CsvSkillNodeBasic& csv, int rarity);
    // From 1 to 3; any other shows no frame.
    void SetRarity(int r);
    void UpdateHighlight(bool b);
    void SetLocked(bool b);

    void Bind(Fields& fields) override;
    void OnCreate() override;

private:
    void ShowPicture(const std::string& icon, int rarity, SkillBigNodeType type);

    Ref<Image> IconImg;
    Ref<Image> LockedIconImg;
    Ref<SceneObject> LowFrameObj;
    Ref<SceneObject> MediumFrameObj;
    Ref<SceneObject> HighFrameObj;
    Ref<SceneObject> SelectedObj;
    Ref<SceneObject> LockedObj;
};

} // namespace Velmora

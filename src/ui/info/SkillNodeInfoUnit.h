#pragma once

#include "engine/ui/UiEvent.h"
#include "engine/ui/pointer/PointerEvent.h"
#include "ui/UIContent.h"

namespace Velmora {

class BackOrganMarkSet;
class ItemSkillnodeProperty;
class NodeWarningUnit;

// The panel that describes an organ: a live node with its rolled values, warnings and ports, or a table row with the
// ranges that it can roll. Showing an organ also enters it in the gallery.
class SkillNodeInfoUnit final : public UIContent, public IPointerEnterHandler, public IPointerClickHandler {
public:
    // What is shown. The empty state leaves the previous node here.
    Ref<Velmora::SkillNode> SkillNode;
    const Velmora::CsvSkillNode* CsvSkillNode = nullptr;
    bool IsEmptyNode = false;

    std::function<void(SkillNodeInfoUnit&)> Action_OnClickUnitBtn;
    std::function<void(SkillNodeInfoUnit&)> Action_OnPointerEnter;

    Ref<Button> UnitBtn;
    Ref<ScrollView> ScrollRect;
    // A click that misses the button.
    Ref<UiEvent<>> ClickEvent = Make<UiEvent<>>();

    // None shows the empty state.
    void SetSkillNode(Velmora::SkillNode* node);
    void SetCsvSkillNode(const Velmora::CsvSkillNode& csv);
    void Refresh();
    void UpdateHighlight(bool b);
    void ManualScroll(float v);
    void SetWithR(bool b);

    void TranslatableTextContentDisplay() override;
    void OnPointerEnter(const PointerEvent& event) override;
    void OnPointerClick(const PointerEvent& event) override;
    void Bind(Fields& fields) override;
    void OnCreate() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    void ShowEmblem(const Velmora::CsvSkillNode& row);
    void ShowPorts(int count);
    void ShowWords(const Velmora::CsvSkillNode& row);
    void ShowNodeTexts();
    void ShowRowTexts();
    void ShowWarnings();
    void ShowAcceptedTypes(const std::vector<int32_t>& types);
    void ShowProperties();
    void ShowLines(size_t count);
    void SetLabelFirstState();

    Ref<Image> IconImg;
    Ref<SceneObject> PortCountInfoObj;
    Ref<SceneObject> TransformPortsParent;
    Ref<SceneObject> ObjPortModel;
    std::vector<Ref<SceneObject>> PortObjs;
    std::array<Ref<SceneObject>, 3> TransBannersQualitys;
    std::array<Ref<Text>, 3> TextNames;
    Ref<SceneObject> TransformInfoParent;
    std::vector<Ref<ItemSkillnodeProperty>> PropertiesItems;
    Ref<Text> TextDesc;
    Ref<SceneObject> DescObj;
    Ref<SceneObject> EmptyObj;
    Ref<SceneObject> HighlightFrameObj;
    Ref<Velmora::MoreHint> MoreHint;
    Ref<Velmora::OrganMark> OrganMark;
    Ref<SceneObject> BackOrganObj;
    Ref<SceneObject> BackOrganMarkSetTrans;
    std::vector<Ref<BackOrganMarkSet>> backOrganMarkSets;
    Ref<Text> BackInterfaceNumText;
    Ref<SceneObject> TriggerObj;
    Ref<SceneObject> EffecterObj;
    Ref<SceneObject> NodeWarningTrans;
    std::vector<Ref<NodeWarningUnit>> nodeWarningUnits;
    Ref<SceneObject> SegmentLineChildAndDesc;
    Ref<SceneObject> SegmentLineDescAndProperts;
    Ref<SceneObject> SegmentLinePropersAndPorts;
    bool isNode = false;
};

} // namespace Velmora

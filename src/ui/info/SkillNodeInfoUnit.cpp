/*
 * Fills the panel from one of two sources, a live node or a table row, and remembers which one in
 * isNode, SkillNode and CsvSkillNode. Each setter clears the other source, draws the emblem and
 * then the texts, and reports the organ to GameData as discovered. The texts have methods of their
 * own so that a change of language can redo them alone. Child objects are kept in lists and reused
 * through UIExt::ShowFirst, which has to run before a list is indexed.
 */
#include "ui/info/SkillNodeInfoUnit.h"

#include "data/CsvManager.h"
#include "data/assets/AssetManager.h"
#include "data/rows/NodeRows.h"
#include "data/text/TermExtract.h"
#include "nodegraph/SkillNode.h"
#include "progress/saves/GameData.h"
#include "ui/Widgets.h"
#include "ui/icons/OrganMark.h"
#include "ui/info/ItemSkillnodeProperty.h"
#include "ui/info/NodeWarningUnit.h"
#include "ui/widgets/Highlightable.h"
#include "ui/widgets/MoreHint.h"
#include "workshop/widgets/SkillNodeImgAutoTrans.h"

namespace Velmora {

namespace {

// By SkillNodeUnNormalEffectReason.
constexpr std::array WarningKeys{"召唤物不繁殖提示", "效果器无法激活提示", "补给品不出现提示", "受伤心脏不生效提示",
                                 "效能过低提示"};

// Qualities count from 1 and the arrays from 0: quality 2 matches index 1. A quality outside 1 to
// 3 matches no banner and no name.
bool HasQuality(const CsvSkillNode& row, size_t index)
{
    return static_cast<size_t>(row.quality) == index + 1;
}

} // namespace

void SkillNodeInfoUnit::Bind(Fields& fields)
{
    UIContent::Bind(fields);
    fields.Required("IconImg", IconImg);
    fields.Required("PortCountInfoObj", PortCountInfoObj);
    fields.Required("TransformPortsParent", TransformPortsParent);
    fields.Required("ObjPortModel", ObjPortModel);
    fields.Required("TransBannersQualitys", TransBannersQualitys);
    fields.Required("TextNames", TextNames);
    fields.Required("TransformInfoParent", TransformInfoParent);
    fields.Required("TextDesc", TextDesc);
    fields.Required("DescObj", DescObj);
    fields.Required("EmptyObj", EmptyObj);
    fields.Required("HighlightFrameObj", HighlightFrameObj);
    fields.Required("UnitBtn", UnitBtn);
    fields.Required("ScrollRect", ScrollRect);
    fields.Required("MoreHint", MoreHint);
    fields.Required("OrganMark", OrganMark);
    fields.Required("BackOrganObj", BackOrganObj);
    fields.Required("BackOrganMarkSetTrans", BackOrganMarkSetTrans);
    fields.Required("BackInterfaceNumText", BackInterfaceNumText);
    fields.Required("TriggerObj", TriggerObj);
    fields.Required("EffecterObj", EffecterObj);
    fields.Required("NodeWarningTrans", NodeWarningTrans);
    fields.Required("SegmentLineChildAndDesc", SegmentLineChildAndDesc);
    fields.Required("SegmentLineDescAndProperts", SegmentLineDescAndProperts);
    fields.Required("SegmentLinePropersAndPorts", SegmentLinePropersAndPorts);
}

void SkillNodeInfoUnit::OnCreate()
{
    UIContent::OnCreate();
    // The callback is read at the time of the click, so it can be set or replaced after creation.
    // The button and ClickEvent share this one action.
    const Action click = [this] { CallIfSet(Action_OnClickUnitBtn, *this); };
    OpManagerExt::AddClickOp(*UnitBtn, click);
    OpManager::I().AddClickOp(*ClickEvent, DefaultOpName, click);
    // The handler is bound to this object, so OnDestroy has to remove it again.
    EventHub::I().OnLabelFirstChanged += Handler(this, &SkillNodeInfoUnit::SetLabelFirstState);
}

void SkillNodeInfoUnit::OnDestroy()
{
    UIContent::OnDestroy();
    EventHub::I().OnLabelFirstChanged -= Handler(this, &SkillNodeInfoUnit::SetLabelFirstState);
}

// SetLabelFirstState ignores changes while the panel is inactive; this call catches up on them.
void SkillNodeInfoUnit::OnEnable()
{
    SetLabelFirstState();
}

void SkillNodeInfoUnit::OnPointerEnter(const PointerEvent& /*event*/)
{
    CallIfSet(Action_OnPointerEnter, *this);
}

void SkillNodeInfoUnit::OnPointerClick(const PointerEvent& /*event*/)
{
    // A button on the panel's own object hears the same click.
    if (&UnitBtn->Owner() != &Owner())
        ClickEvent->Invoke();
}

void SkillNodeInfoUnit::SetSkillNode(Velmora::SkillNode* node)
{
    IsEmptyNode = node == nullptr;
    EmptyObj->SetActive(IsEmptyNode);
    for (SceneObject* part : {DescObj.Get(), &OrganMark->Owner()})
        part->SetActive(!IsEmptyNode);
    // The empty state only switches objects; the mode and the last source stay as they were.
    if (!node)
        return;

    // Has to be compared before SkillNode is overwritten. Showing the same node again, as Refresh
    // does, keeps the player's scroll position.
    if (node != SkillNode.Get())
        ScrollRect->ScrollToTop();
    SkillNode = node;
    isNode = true;
    // Refresh falls back to the row when SkillNode is empty, so an old row must not stay behind.
    CsvSkillNode = nullptr;
    // A live node shows its ports as objects; the number is for table rows.
    BackInterfaceNumText->Owner().SetActive(false);
    ShowEmblem(node->Row());
    ShowPorts(node->MaxChildNodeCount);
    ShowNodeTexts();
    GameData::I().DiscoverNode(node->Row().basic_id);
}

void SkillNodeInfoUnit::SetCsvSkillNode(const Velmora::CsvSkillNode& csv)
{
    // Rows are told apart by address, not by content, so the same row object keeps its scroll
    // position.
    if (&csv != CsvSkillNode)
        ScrollRect->ScrollToTop();
    isNode = false;
    SkillNode = nullptr;
    CsvSkillNode = &csv;
    BackInterfaceNumText->Owner().SetActive(true);
    // The port count of a row is text, and an empty one reads as 0.
    BackInterfaceNumText->SetText(csv.connect_node.empty() ? "0" : csv.connect_node);
    ShowEmblem(csv);
    ShowRowTexts();
    GameData::I().DiscoverNode(csv.basic_id);
}

// Runs the full setter again on the current source, so values that have changed on a live node are
// read anew. With no source yet, nothing happens.
void SkillNodeInfoUnit::Refresh()
{
    if (isNode && SkillNode)
        SetSkillNode(SkillNode.Get());
    else if (CsvSkillNode)
        SetCsvSkillNode(*CsvSkillNode);
}

// Rewrites the parts that hold words and leaves the icon, banners and ports alone.
void SkillNodeInfoUnit::TranslatableTextContentDisplay()
{
    if (isNode && SkillNode)
        ShowNodeTexts();
    else if (CsvSkillNode)
        ShowRowTexts();
}

void SkillNodeInfoUnit::UpdateHighlight(bool b)
{
    HighlightableExt::SetHighlightSignObj(*this, *HighlightFrameObj).UpdateHighlight(b);
}

void SkillNodeInfoUnit::ManualScroll(float v)
{
    UIExt::ManualScrollVertical(*ScrollRect, v);
}

void SkillNodeInfoUnit::SetWithR(bool b)
{
    MoreHint->SetWithR(b);
}

void SkillNodeInfoUnit::SetLabelFirstState()
{
    if (!Owner().IsActive())
        return;
    // The place among the siblings decides whether the accepted types stand before or after the
    // rest of the panel.
    if (GameData::I().LabelFirst)
        BackOrganObj->SetAsFirstSibling();
    else
        BackOrganObj->SetAsLastSibling();
}

void SkillNodeInfoUnit::ShowEmblem(const Velmora::CsvSkillNode& row)
{
    IconImg->sprite = AssetManager::LoadSkillIcon(row.icon, &Owner());
    TriggerObj->SetActive(row.node_big_type == SkillBigNodeType::Trigger);
    EffecterObj->SetActive(row.node_big_type == SkillBigNodeType::Effector);
    for (size_t i = 0; i < TransBannersQualitys.size(); ++i) {
        TransBannersQualitys[i]->SetActive(HasQuality(row, i));
        // The frames of hidden banners get their type too, so the choice of banner and the type do
        // not depend on each other.
        for (const auto& frame : TransBannersQualitys[i]->GetAllInChildren<SkillNodeImgAutoTrans>())
            frame->SetType(row.node_big_type);
    }
}

void SkillNodeInfoUnit::ShowPorts(int count)
{
    PortCountInfoObj->SetActive(count > 0);
    SegmentLineChildAndDesc->SetActive(count > 0);
    // With no ports the enclosing object is hidden, so the port objects can stay as they are.
    if (count > 0) {
        UIExt::ShowFirst(PortObjs, count,
                         [this] { return SceneObject::Instantiate(*ObjPortModel, TransformPortsParent.Get()).Get(); });
    }
}

void SkillNodeInfoUnit::ShowWords(const Velmora::CsvSkillNode& row)
{
    for (size_t i = 0; i < TextNames.size(); ++i) {
        TextNames[i]->SetText(row.name());
        // The name is written into each of the three labels, but at most the one for the row's
        // quality is visible.
        TextNames[i]->Owner().SetActive(HasQuality(row, i));
    }
    TextDesc->SetText(TermExtract::ExtractTerm(row.Desc()));
    OrganMark->Show(row.node_type);
}

void SkillNodeInfoUnit::ShowNodeTexts()
{
    ShowWords(SkillNode->Row());
    ShowWarnings();
    // A node without child ports passes an empty list, which hides the whole block even if
    // BackConnectTypes has entries.
    ShowAcceptedTypes(SkillNode->MaxChildNodeCount > 0 ? SkillNode->BackConnectTypes : std::vector<int32_t>());
    ShowProperties();
}

void SkillNodeInfoUnit::ShowRowTexts()
{
    const Velmora::CsvSkillNode& row = *CsvSkillNode;
    ShowWords(row);
    // Warnings come from a live node's state, so a row must hide those that an earlier node has
    // left.
    NodeWarningTrans->SetActive(false);
    const CsvBackInterface* accepts = CsvManager::I().GetCsvBackInterface(row.back_interface);
    // A row whose back_interface has no table entry counts as accepting nothing.
    ShowAcceptedTypes(accepts ? accepts->back : std::vector<int32_t>());
    ShowLines(row.props.size());
    for (size_t i = 0; i < row.props.size(); ++i)
        PropertiesItems[i]->SetInfo(row.props[i], row.props[i].key);
}

void SkillNodeInfoUnit::ShowWarnings()
{
    const auto& reasons = SkillNode->AbnormalEffectReason;
    NodeWarningTrans->SetActive(!reasons.Empty());
    UIExt::ShowFirst(nodeWarningUnits, reasons.Size(), [this] {
        return UIManager::I().LoadUIContent<NodeWarningUnit>("NodeWarningUnit", NodeWarningTrans.Get());
    });
    // Taken only after ShowFirst, since adding units to the vector would invalidate an earlier
    // iterator.
    auto unit = nodeWarningUnits.begin();
    // The reason's number is the index into WarningKeys, so a new reason needs its key at the same
    // place; at() throws for one beyond the end.
    for (const SkillNodeUnNormalEffectReason reason : reasons)
        (*unit++)->ShowWarning(Localize(WarningKeys.at(static_cast<size_t>(reason))));
}

void SkillNodeInfoUnit::ShowAcceptedTypes(const std::vector<int32_t>& types)
{
    constexpr size_t PerSet = BackOrganMarkSet::MarksPerSet;
    // Rounds up. If a set held 4 marks, 5 types would need (5 + 3) / 4 = 2 sets, the second
    // starting at offset 4. No types give 0 sets, which hides the block and its separator.
    const size_t sets = (types.size() + PerSet - 1) / PerSet;
    BackOrganObj->SetActive(sets > 0);
    SegmentLinePropersAndPorts->SetActive(sets > 0);
    UIExt::ShowFirst(backOrganMarkSets, sets, [this] {
        return UIManager::I().LoadUIContent<BackOrganMarkSet>("BackOrganMarkSet", BackOrganMarkSetTrans.Get());
    });
    for (size_t i = 0; i < sets; ++i)
        backOrganMarkSets[i]->ShowData(types, static_cast<int>(i * PerSet));
}

void SkillNodeInfoUnit::ShowProperties()
{
    // The lines are gathered first because their number is not that of the node's properties: some
    // drop out and one can be added.
    std::vector<SkillNodeProperty> lines;
    for (const SkillNodeProperty& property : SkillNode->ListProperty()) {
        // SetInfo requires a table row, so a property without one must not reach it.
        if (!property.csv)
            continue;
        lines.push_back(property);
        // The damage sum goes right below the damage line and only once something has been dealt:
        // damage and one more property with a sum of 120 make three lines, the sum in the middle.
        if (property.csv->id == "damage" && SkillNode->LastWaveDamageSum > 0) {
            lines.emplace_back(ItemSkillnodeProperty::DamageSumId, static_cast<float>(SkillNode->LastWaveDamageSum),
                               SkillNode->CsvSkillNode);
        }
    }
    ShowLines(lines.size());
    for (size_t i = 0; i < lines.size(); ++i)
        PropertiesItems[i]->SetInfo(lines[i]);
}

// Live nodes and table rows draw on the same list of lines, so a line can carry marks from the
// other mode until its SetInfo clears them.
void SkillNodeInfoUnit::ShowLines(size_t count)
{
    SegmentLineDescAndProperts->SetActive(count > 0);
    UIExt::ShowFirst(PropertiesItems, count, [this] {
        return AssetManager::LoadUIPrefabs<ItemSkillnodeProperty>("StateUnit", true, TransformInfoParent.Get());
    });
}

} // namespace Velmora

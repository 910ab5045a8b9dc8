/*
 * Shows an organ from a live node or from either of two kinds of table row. The three ShowData
 * overloads hand icon, rarity and type to ShowPicture, which resets the source references, and
 * then record their own source. Rarity decides which frame object is on, while the type is passed
 * to the frame images, so the two vary independently.
 */
#include "ui/icons/OrganIcon.h"

#include "data/assets/AssetManager.h"
#include "data/rows/NodeRows.h"
#include "nodegraph/SkillNode.h"
#include "ui/Widgets.h"
#include "ui/widgets/Highlightable.h"
#include "workshop/widgets/SkillNodeImgAutoTrans.h"

namespace Velmora {

void OrganIcon::Bind(Fields& fields)
{
    UIContent::Bind(fields);
    fields.Required("IconBtn", IconBtn);
    fields.Required("LockedIconBtn", LockedIconBtn);
    fields.Required("IconImg", IconImg);
    fields.Required("LockedIconImg", LockedIconImg);
    fields.Required("LowFrameObj", LowFrameObj);
    fields.Required("MediumFrameObj", MediumFrameObj);
    fields.Required("HighFrameObj", HighFrameObj);
    fields.Required("SelectedObj", SelectedObj);
    fields.Required("LockedObj", LockedObj);
}

void OrganIcon::OnCreate()
{
    UIContent::OnCreate();
    // The normal and the locked button report the same click; the listener gets the icon and must
    // tell the cases apart itself.
    for (Button* button : {IconBtn.Get(), LockedIconBtn.Get()})
        OpManagerExt::AddClickOp(*button, [this] { CallIfSet(Action_OnClickOrganIcon, *this); });
}

void OrganIcon::ShowData(Velmora::SkillNode& node)
{
    // ShowPicture clears all three sources, so the new one is stored only afterwards; the other
    // overloads keep the same order.
    ShowPicture(node.Row().icon, static_cast<int>(node.Row().quality), node.SkillBigNodeType);
    SkillNode = &node;
}

void OrganIcon::ShowData(const Velmora::CsvSkillNode& csv)
{
    ShowPicture(csv.icon, static_cast<int>(csv.quality), csv.node_big_type);
    CsvSkillNode = &csv;
}

void OrganIcon::ShowData(const Velmora::CsvSkillNodeBasic& csv, int rarity)
{
    ShowPicture(csv.icon, rarity, csv.node_big_type);
    CsvSkillNodeBasic = &csv;
}

void OrganIcon::ShowPicture(const std::string& icon, int rarity, SkillBigNodeType type)
{
    SkillNode = nullptr;
    CsvSkillNode = nullptr;
    CsvSkillNodeBasic = nullptr;
    IconImg->sprite = AssetManager::LoadSkillIcon(icon, &Owner());
    // Both images share the sprite, so SetLocked can switch between them without loading anything.
    LockedIconImg->sprite = IconImg->sprite;
    SetRarity(rarity);
    for (const auto& frame : Owner().GetAllInChildren<SkillNodeImgAutoTrans>(true))
        frame->SetType(type);
}

void OrganIcon::SetRarity(int r)
{
    const auto rarity = static_cast<SkillNodeRarity>(r);
    // At most one comparison holds: a Medium organ turns on MediumFrameObj and turns the other two
    // off.
    LowFrameObj->SetActive(rarity == SkillNodeRarity::Low);
    MediumFrameObj->SetActive(rarity == SkillNodeRarity::Medium);
    HighFrameObj->SetActive(rarity == SkillNodeRarity::High);
}

void OrganIcon::UpdateHighlight(bool b)
{
    // The sign object is handed over on each call, so no earlier setup in OnCreate is needed.
    HighlightableExt::SetHighlightSignObj(*this, *SelectedObj).UpdateHighlight(b);
}

void OrganIcon::SetLocked(bool b)
{
    IconImg->Owner().SetActive(!b);
    LockedObj->SetActive(b);
}

} // namespace Velmora

/*
 * Shows one of the player's brains as a map that can be panned, with tabs to change between them.
 * A change of brain stores the index, takes the brain, and then draws its tree; the extent of that
 * drawing sets the pan limits and the place of the strips above and below. Each later move of the
 * map scrolls the background and the strips along with it. At the first opening the map is shifted
 * just far enough to show the starting organs. The rest marks organs and slots by how well a given
 * organ would fit there.
 */
#include "workshop/map/BrainMapScreen.h"

#include "data/rows/NodeRows.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "nodegraph/BrainNode.h"
#include "progress/Player.h"
#include "ui/icons/BrainPageIcon.h"
#include "ui/info/SkillNodeInfoUnit.h"
#include "workshop/map/NodeFit.h"
#include "workshop/map/UISkillWorkshopUtils.h"
#include "workshop/widgets/BrainNodeUnit.h"

namespace Velmora {

using namespace UISkillWorkshopUtils;

namespace {

// Keeps the brain left of the window's middle, and a row and a half of the tree in view.
constexpr Vector2 PanMargin{MapNodeGapX + 80, 1.5f * MapNodeGapY};
// From the outermost rows to the strips.
constexpr float FrameMargin = 96;
// Kept free around an organ that is brought into view.
constexpr float RevealMargin = 6;

// The moves along one axis that meet every wish so far.
struct Leeway {
    float least = std::numeric_limits<float>::lowest();
    float most = std::numeric_limits<float>::max();

    // A wish that conflicts with the earlier ones is dropped.
    void Wish(float from, float to)
    {
        // After the wishes 10 to 50 and 30 to 80, the range is 30 to 50. A further wish for 60 to
        // 70 has no overlap and changes nothing. A widget larger than the clearing gives a wish
        // whose start lies beyond its end, which is dropped too.
        if (std::max(least, from) <= std::min(most, to))
            *this = {std::max(least, from), std::min(most, to)};
    }
    // The move nearest to zero: 30 for a range of 30 to 50, and none at all if the range contains
    // 0.
    float Shortest() const { return Clamp(0.0f, least, most); }
};

} // namespace

void BrainMapScreen::Bind(Fields& fields)
{
    SkillMapScreen::Bind(fields);
    fields.Required("BrainTrans", BrainTrans);
    fields.Required("BrainUnit", BrainUnit);
    fields.Required("AreaTopImg", AreaTopImg);
    fields.Required("AreaBotImg", AreaBotImg);
    fields.Required("AreaBgImg", AreaBgImg);
}

void BrainMapScreen::OnCreate()
{
    SkillMapScreen::OnCreate();
    // Every map move divides by this size, so it has to be known before the first one.
    areaBgSize = AreaBgImg->TextureSize();
    BrainPageIcons = BrainTrans->GetAllInChildren<BrainPageIcon>();
    for (int i = 0; i < SizeOf(BrainPageIcons); ++i) {
        BrainPageIcons[i]->SetIndex(i);
        // Goes through the virtual call, so a derived screen can add to what a tab does.
        BrainPageIcons[i]->Action_OnClickBrainIcon = [this](int index) { OnClickBrainIcon(index); };
    }
}

void BrainMapScreen::ShowBrain(bool resetMapPos)
{
    const std::vector<Ref<Velmora::BrainNode>>& brains = Player::I().Brains;
    // Throws if SkillIndex is not the index of a brain the player has.
    BrainNode = brains.at(SkillIndex);
    for (size_t i = 0; i < BrainPageIcons.size(); ++i) {
        // Tabs beyond the player's brains are hidden and emptied.
        const bool owned = i < brains.size();
        BrainPageIcons[i]->Owner().SetActive(owned);
        BrainPageIcons[i]->ShowData(owned ? brains[i].Get() : nullptr);
    }
    HighlightBrainTab();
    if (resetMapPos)
        SetMapAnchoredPosition({});
}

void BrainMapScreen::ShowSkillWorkshop()
{
    const MapExtent extent = DrawSkillNodeMap(
        *this, *BrainNode, true, [this](SkillNodeIcon& icon) { SetSkillNodeUnitEvent(icon); },
        [this](SkillNodeSlotUnit& slot) { SetSkillNodeSlotEvent(slot); });
    FitMapTo(extent, PanMargin);
    // Rows count downwards while offsets grow upwards, hence the minus signs. If the topmost row
    // is -2, the upper strip lies two row gaps plus FrameMargin above the map offset.
    TopFrameOffset = -(extent.minY * MapNodeGapY - FrameMargin);
    BottomFrameOffset = -(extent.maxY * MapNodeGapY + FrameMargin);
    // Fitting the map does not move it, so the strips have to be placed here with their new
    // offsets.
    UpdateBgAndFrameUVAccordingToMap();
    HighlightBrainTab();
}

void BrainMapScreen::OnClickBrainIcon(int32_t index)
{
    SkillIndex = index;
    ShowBrain(true);
    ShowSkillWorkshop();
}

void BrainMapScreen::ChooseFirstMapOffset()
{
    if (mapOffsetChosen)
        return;
    // Set here because RevealStartingChain may find no starting organs and move nothing.
    // SetMapAnchoredPosition sets it as well, so a map that was placed earlier is not moved again.
    mapOffsetChosen = true;
    RevealStartingChain();
}

void BrainMapScreen::RevealStartingChain()
{
    std::vector<Rect> wanted;
    for (const Ref<SkillNodeIcon>& icon : SkillNodeIcons())
        if (icon->SkillNode->Row().init_node)
            wanted.push_back(BoundsInWindow(icon->Owner()).Expanded(RevealMargin));
    if (wanted.empty())
        return;
    // Added last, so that its wish is the one to give way when it conflicts with those of the
    // organs.
    wanted.push_back(BoundsInWindow(BrainUnit->Owner()));

    const Rect clearing = Clearing();
    Leeway x, y;
    for (const Rect& bounds : wanted) {
        // The range of moves that brings the widget fully inside. For a clearing from 0 to 800 and
        // an organ from 900 to 1000 it is -900 to -200, and the shortest move, -200, puts the
        // organ's right edge at 800.
        x.Wish(clearing.XMin() - bounds.XMin(), clearing.XMax() - bounds.XMax());
        y.Wish(clearing.YMin() - bounds.YMin(), clearing.YMax() - bounds.YMax());
    }
    // The tabs cover only a corner, as wide as the player has brains.
    Rect tabs = BoundsInWindow(*BrainTrans);
    // With two brains and five tabs, only 0.4 of the full width is in use.
    tabs.width *= static_cast<float>(Player::I().Brains.size()) / static_cast<float>(BrainPageIcons.size());
    // Needs the horizontal moves settled first, as they decide which widgets end up below the
    // tabs. Those get an upper bound only, which keeps their top edge under the tabs.
    for (const Rect& bounds : wanted)
        if (bounds.XMin() + x.Shortest() < tabs.XMax())
            y.Wish(y.least, tabs.YMin() - bounds.YMax());
    MoveMapAnchoredPosition({x.Shortest(), y.Shortest()});
}

Rect BrainMapScreen::BoundsInWindow(SceneObject& widget) const
{
    const Affine toWindow = WorkshopAreaViewTrans->Owner().LocalToWorld().Inverse();
    const Rect world = RectTransform::Of(widget).WorldBounds();
    // Two opposite corners are enough as long as the widget and the window are not rotated against
    // each other.
    return Rect::FromMinMax(toWindow.Point(world.Min()), toWindow.Point(world.Max()));
}

Rect BrainMapScreen::Clearing() const
{
    Rect clearing = WorkshopAreaViewTrans->LocalRect().Intersection(BoundsInWindow(Owner()));
    // The panel covers the right side, so the clearing ends at its left edge.
    if (IsInfoShown())
        clearing.width = BoundsInWindow(SkillNodeInfoUnit->Owner()).XMin() - clearing.XMin();
    return clearing;
}

void BrainMapScreen::StepBrain(int32_t step)
{
    const int count = SizeOf(Player::I().Brains);
    // Adding `count` keeps the remainder from going negative: from index 0 of 4, a step of -1
    // gives 3. The player needs at least one brain. The qualified call skips a derived screen's
    // override, unlike a tap on a tab.
    BrainMapScreen::OnClickBrainIcon((SkillIndex + step + count) % count);
}

void BrainMapScreen::HighlightBrainTab()
{
    for (const Ref<BrainPageIcon>& tab : BrainPageIcons)
        tab->UpdateHighlight(tab->Index == SkillIndex);
}

void BrainMapScreen::UpdateBgAndFrameUVAccordingToMap()
{
    const Vector2 offset = MapOffset();
    // An offset of one texture size shifts the coordinates by exactly 1. The sign is reversed so
    // that the picture moves with the map: 256 units to the right on a 512 wide texture give -0.5.
    const Vector2 scroll = -offset / areaBgSize;
    AreaBgImg->uvRect = {scroll.x, scroll.y, 2, 2};
    AreaTopImg->uvRect = AreaBotImg->uvRect = {scroll.x, 0, 2, 1};
    // The strips follow the map vertically but stay in place horizontally, where only their
    // texture scrolls.
    AreaTopImg->RectTrans().SetAnchoredPosition({0, offset.y + TopFrameOffset});
    AreaBotImg->RectTrans().SetAnchoredPosition({0, offset.y + BottomFrameOffset});
}

SkillNodeIcon* BrainMapScreen::FindCenterNode()
{
    return NearestToViewCenter(SkillNodeIcons());
}

double BrainMapScreen::DistanceFromViewCenter(const SceneObject& widget) const
{
    // Positions count from the left edge at half height. In a window 1000 wide, a widget at 300
    // with the map offset by 150 lies 50 left of the middle.
    const Vector2 away = widget.LocalPosition() + MapOffset() - Vector2{WorkshopAreaViewTrans->Width() / 2, 0};
    return double{away.x} * away.x + double{away.y} * away.y;
}

void BrainMapScreen::ShowMapSkillNodeReplaceableByNode(const SkillNode& node)
{
    for (const Ref<SkillNodeIcon>& icon : SkillNodeIcons()) {
        const SkillNode& shown = *icon->SkillNode;
        // The organ itself, recognised by address, stays unmarked, because it cannot take its own
        // place.
        icon->SetCompatibleState(&shown == &node ? CompatibleState::Default : NodeFit::InPlaceOf(node, shown));
    }
}

void BrainMapScreen::ShowAvailableSlots(const SkillNode& node, bool allowReplace)
{
    using State = SkillNodeSlotUnit::State;
    for (const Ref<SkillNodeSlotUnit>& slot : SkillNodeSlotUnits()) {
        const bool fits = NodeFit::FitsSlot(node, *slot->EmptyNode, allowReplace);
        slot->SetAvailableState(fits ? State::Available : State::NotAvailable);
    }
}

void BrainMapScreen::SetMapSkillNodeDefault()
{
    for (const Ref<SkillNodeIcon>& icon : SkillNodeIcons())
        icon->SetToDefault();
}

// Clears the selection as well as the availability, which are separate states of a slot.
void BrainMapScreen::SetSkillNodeSlotDefault()
{
    for (const Ref<SkillNodeSlotUnit>& slot : SkillNodeSlotUnits()) {
        slot->SetAvailableState(SkillNodeSlotUnit::State::Default);
        slot->SetSelState(NodeSelState::Default);
    }
}

} // namespace Velmora

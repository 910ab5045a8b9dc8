/*
 * Moves a map inside its window by drag or by stick and keeps it within limits taken from the
 * drawn tree. Dragging sends pointer steps straight to the offset, while the sticks only store
 * their state, which OnFrame applies each frame. Every placement through SetMapAnchoredPosition is
 * clamped and then reported through OnMapMoved. Limits come from FitMapTo, which has to run after
 * a drawing for them to match it. The info panel is opened and filled here too.
 */
#include "workshop/map/SkillMapScreen.h"

#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/pointer/Raycast.h"
#include "ui/info/SkillNodeInfoUnit.h"
#include "workshop/map/UISkillWorkshopUtils.h"
#include "workshop/widgets/MapDragLayer.h"

namespace Velmora {
namespace {

// How far a drag across the whole screen moves a map, in canvas units.
constexpr Vector2 FullScreenPan{960, 540};
constexpr float StickAtRest = 1e-10f; // a squared length
constexpr float ScrollPush = 0.5f;

} // namespace

void SkillMapScreen::Bind(Fields& fields)
{
    UIMain::Bind(fields);
    fields.Required("MapDragLayer", MapDragLayer);
    fields.Required("WorkshopAreaViewTrans", WorkshopAreaViewTrans);
    fields.Required("WorkshopAreaTrans", WorkshopAreaTrans);
    fields.Required("CursorObj", CursorObj);
    fields.Required("SkillNodeInfoUnit", SkillNodeInfoUnit);
    fields.Optional("gamepadMoveSpeed", gamepadMoveSpeed);
}

void SkillMapScreen::OnCreate()
{
    UIMain::OnCreate();
    // The widgets that a drawing uses come from these pools, so they have to exist before the
    // first one.
    CreateMapPools(WorkshopAreaTrans->Owner());
    MapDragLayer->Action_OnBeginDrag = [this](Vector2 pointer) { OnBeginDragMapDragLayer(pointer); };
    MapDragLayer->Action_OnDrag = [this](Vector2 pointer) { OnDraggingMapDragLayer(pointer); };
    SkillNodeInfoUnit->UpdateHighlight(false);
}

void SkillMapScreen::BindSticks()
{
    SkillNodeInfoUnit->SetWithR(true);
    AddHotkeyOp(HotkeyDefine::DirectionMove, [this](Vector2 stick) { OnDirectionMove(stick); });
    AddHotkeyOp(HotkeyDefine::RightStick, [this](Vector2 stick) { OnRightStickMovePersistent(stick); });
}

void SkillMapScreen::OnFrame()
{
    if (movingMapByGamepad) {
        // Scaled by the frame time, so the speed does not depend on the frame rate. The selection
        // comes after the move, to test what now lies under the cursor.
        MoveMapAnchoredPosition(moveDirection * gamepadMoveSpeed * Time::Delta());
        SelectUnderCursor();
    }
    // Without a value the stick is at rest; otherwise the value gives the direction.
    if (scrollDown && IsInfoShown())
        SkillNodeInfoUnit->ManualScroll(*scrollDown ? 1 : -1);
}

Vector2 SkillMapScreen::MapOffset() const
{
    return WorkshopAreaTrans->AnchoredPosition();
}

void SkillMapScreen::SetMapAnchoredPosition(Vector2 offset)
{
    // If a small map makes the limits cross, the highest wins for x and the lowest for y, because
    // those are applied last.
    WorkshopAreaTrans->SetAnchoredPosition({std::min(std::max(offset.x, RectLimit.lowestX), RectLimit.highestX),
                                            std::max(std::min(offset.y, RectLimit.highestY), RectLimit.lowestY)});
    mapOffsetChosen = true;
    OnMapMoved();
}

void SkillMapScreen::FitMapTo(const MapExtent& extent, Vector2 margin)
{
    using namespace UISkillWorkshopUtils;
    const float width = (extent.maxX + 1) * MapNodeGapX;
    const Vector2 reach = WorkshopAreaViewTrans->Size() / 2 - margin;
    WorkshopAreaTrans->SetSize(Axis::Horizontal, width);
    // With a last column of 4 the width is five gaps and lowestX is minus four gaps, which brings
    // that column to where the first one stands at offset 0. Vertically, each row of the tree adds
    // one gap to the reach.
    RectLimit = {
        .lowestX = MapNodeGapX - width,
        .highestX = reach.x,
        .highestY = reach.y + std::abs(extent.maxY) * MapNodeGapY,
        .lowestY = -(reach.y + std::abs(extent.minY) * MapNodeGapY),
    };
}

// Each step starts from the clamped offset, so a drag that turns back at a limit moves the map at once.
void SkillMapScreen::OnDraggingMapDragLayer(Vector2 pointer)
{
    // The step is a share of the screen, so it feels the same at any resolution: 192 pixels on a
    // screen 1920 wide move the map by 96 units.
    MoveMapAnchoredPosition((pointer - startDragMapPos) * (FullScreenPan / Screen::Size().ToFloat()));
    startDragMapPos = pointer;
}

void SkillMapScreen::OnDirectionMove(Vector2 stick)
{
    movingMapByGamepad = stick.SqrLength() >= StickAtRest;
    // The map moves against the stick, so the cursor seems to travel over it in the stick's
    // direction.
    moveDirection = -stick;
    CursorObj->SetActive(movingMapByGamepad);
}

// The old direction may stay, because OnFrame reads it only while the flag is set.
void SkillMapScreen::StopGamepadMoveMap()
{
    movingMapByGamepad = false;
    CursorObj->SetActive(false);
}

void SkillMapScreen::OnRightStickMovePersistent(Vector2 stick)
{
    // Pushing down by more than half gives true, pushing up as far gives false, and anything less
    // stops the scrolling.
    scrollDown = std::abs(stick.y) > ScrollPush ? std::optional(stick.y < 0) : std::nullopt;
}

void SkillMapScreen::SelectUnderCursor()
{
    const Vector2 cursor = Require(Camera::Main()).WorldToScreenPoint(CursorObj->Position());
    for (SceneObject* hit : RaycastInterface(cursor)) {
        // Takes the first hit that accepts the cursor. The second argument is true only when the
        // previous test selected nothing, which marks the start of a new run of selections.
        if (OnCursorHit(*hit, !continueInSelecting)) {
            continueInSelecting = true;
            return;
        }
    }
    continueInSelecting = false;
}

bool SkillMapScreen::IsInfoShown() const
{
    return SkillNodeInfoUnit->Owner().IsActive();
}

// Ignores null, whereas ShowNodeInfoAndRefreshOps passes it on to the panel.
void SkillMapScreen::ShowNodeInfoIfActive(SkillNode* node)
{
    if (node && IsInfoShown())
        ShowNodeInfoAndRefreshOps(node);
}

void SkillMapScreen::ShowNodeInfoAndRefreshOps(SkillNode* node)
{
    SkillNodeInfoUnit->Owner().SetActive(true);
    SkillNodeInfoUnit->SetSkillNode(node);
}

} // namespace Velmora

#pragma once

#include "ui/UIMain.h"
#include "workshop/map/SkillNodeMapView.h"

namespace Velmora {

class MapDragLayer;
class SkillNodeInfoUnit;
struct MapExtent;

// A screen with an organ map behind a window and an info panel beside it. The map is panned by dragging its
// background, or by a stick, which moves it under a fixed cursor. Its origin lies on the window's left edge, half way
// up, and the map offset is its distance from there in canvas units.
class SkillMapScreen : public UIMain, public SkillNodeMapView {
public:
    Ref<Velmora::SkillNodeInfoUnit> SkillNodeInfoUnit;

    Vector2 MapOffset() const;
    // Both keep within the limits of the last drawing.
    void SetMapAnchoredPosition(Vector2 offset);
    void MoveMapAnchoredPosition(Vector2 distance) { SetMapAnchoredPosition(MapOffset() + distance); }

    bool IsInfoShown() const;

    // The left stick; zero stops the map.
    virtual void OnDirectionMove(Vector2 stick);
    void StopGamepadMoveMap();
    // The right stick scrolls the info panel.
    void OnRightStickMovePersistent(Vector2 stick);

    void Bind(Fields& fields) override;
    void OnCreate() override;
    void OnFrame() override;

protected:
    // The range of the map offset. Where they cross, the highest x and the lowest y win.
    struct PanLimits {
        float lowestX = 0;
        float highestX = 0;
        float highestY = 0;
        float lowestY = 0;
    };

    explicit SkillMapScreen(Velmora::DrawMapMode mode) : SkillNodeMapView(mode) {}

    // Lets the left stick move the map and the right one the info panel.
    void BindSticks();
    // Sizes the map to a drawing. The margins are how much of the pan to the right, and up or down, is held back.
    void FitMapTo(const MapExtent& extent, Vector2 margin);
    virtual void OnMapMoved() {}

    // Takes the widget that the cursor has reached. It must pass over empty map before it takes another.
    void SelectUnderCursor();
    // Whether the cursor stops at this hit; with `select` it has just arrived there.
    virtual bool OnCursorHit(SceneObject& /*hit*/, bool /*select*/) { return false; }
    void ShowNodeInfoIfActive(SkillNode* node);
    // Shows the panel; none gives its empty state.
    virtual void ShowNodeInfoAndRefreshOps(SkillNode* node);

    Ref<Velmora::MapDragLayer> MapDragLayer;
    Ref<RectTransform> WorkshopAreaViewTrans;
    Ref<RectTransform> WorkshopAreaTrans;
    Ref<SceneObject> CursorObj;
    float gamepadMoveSpeed = 300; // canvas units a second
    bool continueInSelecting = false;
    // Whether anything has placed the map since the screen was made; until then it sits where the template put it.
    bool mapOffsetChosen = false;

private:
    void OnBeginDragMapDragLayer(Vector2 pointer) { startDragMapPos = pointer; }
    void OnDraggingMapDragLayer(Vector2 pointer);

    PanLimits RectLimit;
    Vector2 startDragMapPos; // screen pixels, at the last drag event
    bool movingMapByGamepad = false;
    Vector2 moveDirection;
    std::optional<bool> scrollDown;
};

} // namespace Velmora

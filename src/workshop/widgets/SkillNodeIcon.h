#pragma once

#include "framework/pools/IPoolItem.h"
#include "ui/UIContent.h"
#include "workshop/widgets/DraggableWidget.h"
#include "workshop/widgets/IConnectedByLine.h"
#include "workshop/widgets/NodeLook.h"
#include "workshop/widgets/WidgetPool.h"

#include <limits>

namespace Engine {
class RectTransform;
}

namespace Velmora {

class PortPointUnit;
class SkillNode;
class VelmoraButton;

// One organ, wherever organs appear as icons: on maps, in lists and under the finger. It shows the states that its
// screen sets and decides nothing: taps, holds and drags go to the screen's callbacks.
class SkillNodeIcon final : public UIContent,
                            public IPoolItem,
                            public IConnectedByLine,
                            public DraggableWidget<SkillNodeIcon> {
public:
    enum class Mode : int32_t {
        MainMap,   // on a brain's map: only these are drop targets
        OtherMap,  // on any other map
        Inventory, // in a list, with a dot for each port
    };
    using Pool = WidgetPool<SkillNodeIcon>;

    static constexpr const char* TemplateName = "SkillNodeIcon";
    // What an icon gets each time it is taken from a pool.
    static constexpr Vector2 anchor{0, 0.5f};
    static constexpr Vector2 size{76, 76};

    // None while the icon is in its pool.
    Ref<Velmora::SkillNode> SkillNode;
    Action Action_OnClickIconBtn;
    Action Action_OnLongPressed;

    Mode CurMode = Mode::MainMap;
    CompatibleState CurCompatibleState = CompatibleState::Default;
    NodeSelState CurIconSelState = NodeSelState::Default;
    DraggingReplaceState CurDragingReplaceState = DraggingReplaceState::Default;
    bool CurReserveState = false;

    Ref<RectTransform> Rect;
    Ref<VelmoraButton> IconBtn;

    void ShowData(Velmora::SkillNode& node, Mode mode);
    void SetPosition(Vector2 anchoredPosition);

    void SetSelState(NodeSelState state);
    void SetCompatibleState(CompatibleState state);
    void SetDraggingReplaceState(DraggingReplaceState state);
    void SetReserveState(bool reserve);
    void SetToDefault();
    // The wobble of an organ that has just been plugged in.
    void PlayPlaced();

    void SetLongPress(bool enable, float seconds);
    void TriggerLongPress();

    SceneObject* StartPos() const override { return LineStartTrans.Get(); }
    SceneObject* EndPos() const override { return LineEndTrans.Get(); }
    void OnGet() override;
    void OnRelease() override;

    void Bind(Fields& fields) override;
    void OnCreate() override;
    void OnFrame() override;

private:
    void ShowPorts(int count);

    NodeLook m_look;
    Ref<Animator> Ani;
    Ref<SceneObject> FrontCompatibleObj;
    Ref<SceneObject> FullyCompatibleObj;
    Ref<SceneObject> ForbidTipObj;
    Ref<SceneObject> PermitTipObj;
    std::vector<Ref<SceneObject>> RarityImgs; // by quality, from 1
    Ref<SceneObject> LineStartTrans;
    Ref<SceneObject> LineEndTrans;
    Ref<SceneObject> PortTrans;
    Ref<SceneObject> FrameObj;
    Ref<RectTransform> IconContentTrans;
    Ref<Image> IconImg;
    Ref<SceneObject> WarningMarkObj;
    Ref<SceneObject> ReserveTipObj;
    std::vector<Ref<PortPointUnit>> PortPointUnits;

    bool enableLongPress = false;
    float longPressTime = std::numeric_limits<float>::max(); // seconds
    std::optional<float> longPressElapsed;
};

} // namespace Velmora

/*
 * Declares the pooled widget for a free port, which lines can join to other widgets of the map. A
 * user takes it from the pool, calls ShowData and sets the callback and states; its release undoes
 * the tie to the port.
 */
#pragma once

#include "workshop/widgets/IConnectedByLine.h"
#include "workshop/widgets/NodeLook.h"
#include "workshop/widgets/SkillWorkshopUnit.h"
#include "workshop/widgets/WidgetPool.h"

namespace Engine {
class Button;
class RectTransform;
} // namespace Engine

namespace Velmora {

class EmptyNode;

// A free port on a map, in the shape of the layer that it takes.
class SkillNodeSlotUnit final : public SkillWorkshopUnit, public IConnectedByLine {
public:
    enum class State : int32_t { Default, Available, NotAvailable };
    using Pool = WidgetPool<SkillNodeSlotUnit>;

    // WidgetPool loads the template by this name, so the two must match.
    static constexpr const char* TemplateName = "SkillNodeSlotUnit";

    // None while the widget is in its pool.
    Ref<Velmora::EmptyNode> EmptyNode;
    // Emptied on release, so it has to be set again for each use.
    std::function<void(SkillNodeSlotUnit&)> Action_OnClickSlotBtn;
    // Written by SetAvailableState; setting the field directly would leave the look unchanged.
    State CurAvailableState = State::Default;
    NodeSelState CurIconSelState = NodeSelState::Default;
    Ref<RectTransform> Rect;

    void ShowData(Velmora::EmptyNode& empty);
    void SetPosition(Vector2 anchoredPosition);
    void SetSelState(NodeSelState state);
    void SetAvailableState(State state);

    SceneObject* StartPos() const override { return LineStartTrans.Get(); }
    SceneObject* EndPos() const override { return LineEndTrans.Get(); }
    void OnGet() override;
    void OnRelease() override;

    void Bind(Fields& fields) override;
    void OnCreate() override;

private:
    void ClickSlotBtn();

    NodeLook m_look;
    Ref<SceneObject> LineStartTrans;
    Ref<SceneObject> LineEndTrans;
    Ref<SceneObject> AvalibleTipObj;
    Ref<Button> IconBtn;
};

} // namespace Velmora

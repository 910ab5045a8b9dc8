#pragma once

#include "workshop/map/SkillMapScreen.h"

namespace Velmora {

// The popup that shows a stored component as a full-size map, to read its organs.
class UINodeComponentDetail final : public SkillMapScreen {
public:
    UINodeComponentDetail() : SkillMapScreen(DrawMapMode::OtherMap) {}

    // Brings the popup up on the general layer.
    static void Open(SkillNode& head);

    void ShowUI(SkillNode& skillNode);

    SkillNodeIcon* CurrentSelectSkillNodeIcon() const { return currentSelectSkillNodeIcon.Get(); }
    // None gives the panel's empty state.
    void SetCurrentSelectSkillNodeIcon(SkillNodeIcon* icon);

    void Bind(Fields& fields) override;
    void OnCreate() override;

private:
    bool OnCursorHit(SceneObject& hit, bool select) override;

    Ref<Button> CloseBtn;
    Ref<SkillNodeIcon> currentSelectSkillNodeIcon;
};

} // namespace Velmora

#pragma once

#include "engine/ui/pointer/PointerEvent.h"
#include "ui/UIContent.h"

namespace Engine {
class Button;
}

namespace Velmora {

class Highlightable;

// One of the lobby's destinations. A touch enters it before it clicks it, and so selects what it then confirms.
class LobbyBtn final : public UIContent, public IPointerEnterHandler {
public:
    std::function<void()> Action_OnClickBtn;
    std::function<void()> Action_OnEnterLobbyBtn;

    void UpdateHighlight(bool on);

    void Bind(Fields& fields) override;
    void OnCreate() override;
    void OnPointerEnter(const PointerEvent& event) override;

private:
    void OnClick();

    // From the template.
    Ref<Engine::Button> Button;
    Ref<SceneObject> HighlightObj;

    Ref<Velmora::Highlightable> Highlightable;
};

} // namespace Velmora

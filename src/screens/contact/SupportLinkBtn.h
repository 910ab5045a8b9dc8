#pragma once

#include "shell/Prelude.h"
#include "ui/UIContent.h"

namespace Engine {
class Button;
}

namespace Velmora {

class Highlightable;

// A button that opens a web address.
class SupportLinkBtn final : public UIContent {
public:
    std::function<void(SupportLinkBtn&)> Action_OnClick;
    std::string Link; // an empty one opens nothing

    Button& GetBtn() const { return *Btn; }
    void OnClickBtn();
    void UpdateHighlight(bool highlight);

    void Bind(Fields& fields) override;
    void OnCreate() override;

private:
    void MakeSureHighlight();

    Ref<Button> Btn;
    Ref<SceneObject> SelObj;
    Ref<Velmora::Highlightable> Highlightable;
};

} // namespace Velmora

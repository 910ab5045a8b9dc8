/*
 * Declares a clickable door that carries a lab mode. It includes UILab.h because the nested
 * LabMode cannot be forward declared.
 */
#pragma once

#include "screens/lab/UILab.h"
#include "shell/Prelude.h"

namespace Engine {
class Button;
}

namespace Velmora {

// One door of the laboratory.
class LabSelectionBtn final : public UIContent {
public:
    std::function<void(UILab::LabMode)> Action_OnClickSelectionBtn;
    // Passed along with a click and compared by the owner when it highlights.
    UILab::LabMode Mode = UILab::LabMode::Cultivation;

    void UpdateHighlight(bool highlight);

    void Bind(Fields& fields) override;
    void OnCreate() override;

private:
    void OnClickSelectionBtn();

    Ref<SceneObject> HighlightFrame;
    Ref<Button> SelectionBtn;
};

} // namespace Velmora

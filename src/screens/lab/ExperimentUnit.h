#pragma once

#include "shell/Prelude.h"
#include "ui/UIContent.h"

namespace Engine {
class Button;
}

namespace Velmora {

// An experiment's entry in the list, with a lamp for whether it is on.
class ExperimentUnit final : public UIContent {
public:
    std::function<void(ExperimentUnit&, int32_t)> Action_OnClickUnitBtn;
    Ref<Button> UnitBtn;
    int32_t ID = 0;

    void UpdateHighlight(bool highlight);

    void Bind(Fields& fields) override;
    void OnCreate() override;
    void OnDestroy() override;

private:
    void OnClickUnitBtn();
    void OnSwitchExperiment(int32_t id, bool on);

    Ref<SceneObject> HighlightObj;
    Ref<SceneObject> OnObj;
    Ref<SceneObject> OffObj;
};

} // namespace Velmora

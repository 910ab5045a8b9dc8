#pragma once

#include "workshop/widgets/SkillWorkshopUnit.h"
#include "workshop/widgets/WidgetPool.h"

namespace Engine {
class RectTransform;
}

namespace Velmora {

// The link between two widgets of a map. It follows their anchor points wherever they go.
class SkillNodeLineUnit final : public SkillWorkshopUnit {
public:
    using Pool = WidgetPool<SkillNodeLineUnit>;

    static constexpr const char* TemplateName = "SkillNodeLineUnit";

    Ref<RectTransform> Rect;

    void SetPosition(SceneObject& trans0, SceneObject& trans1);
    // A line to a free slot is dotted.
    void SetLinked(bool linked);
    void UpdateOnUI();

    void OnGet() override;
    void OnRelease() override;

    void Bind(Fields& fields) override;
    void OnFrame() override;

private:
    Ref<SceneObject> LinkedObj;
    Ref<SceneObject> UnlinkedObj;
    Weak<SceneObject> transform0;
    Weak<SceneObject> transform1;
};

} // namespace Velmora

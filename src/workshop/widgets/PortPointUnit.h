#pragma once

#include "ui/UIContent.h"
#include "workshop/widgets/NodeStates.h"

namespace Velmora {

// The dot on an inventory icon that stands for one of the organ's ports.
class PortPointUnit final : public UIContent {
public:
    void SetCompatible(CompatibleState state);

    void Bind(Fields& fields) override;

private:
    Ref<SceneObject> Compatible;
    Ref<SceneObject> NotCompatible;
    Ref<SceneObject> Default;
};

} // namespace Velmora

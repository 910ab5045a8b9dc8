#pragma once

#include "workshop/widgets/IConnectedByLine.h"
#include "workshop/widgets/NodeStates.h"

namespace Engine {
class Button;
}

namespace Velmora {

class BrainNode;

// The brain at the root of a map. Each screen has one, for as long as it lives.
class BrainNodeUnit final : public Behaviour, public IConnectedByLine {
public:
    Ref<Velmora::BrainNode> BrainNode;
    NodeSelState State = NodeSelState::Default;
    std::function<void(BrainNodeUnit&)> Action_OnClickBrainBtn;

    void ShowData(Velmora::BrainNode& brain);
    void SetPosition(Vector2 anchoredPosition);
    // It lights up only for Selected.
    void SetSelState(NodeSelState state);

    SceneObject* StartPos() const override { return StartPosTrans.Get(); }
    SceneObject* EndPos() const override { return nullptr; }

    void Bind(Fields& fields) override;
    void OnCreate() override;

private:
    void OnClickBrainBtn();

    Ref<SceneObject> StartPosTrans;
    Ref<SceneObject> HighlightObj;
    Ref<Button> BrainBtn;
};

} // namespace Velmora

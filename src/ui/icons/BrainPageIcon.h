#pragma once

#include "ui/UIContent.h"

namespace Velmora {

class SimpleAnimation;

// The tab of one brain. While selected, it shows how much of the brain's capacity is used.
class BrainPageIcon final : public UIContent {
public:
    int Index = 0;
    Ref<Velmora::BrainNode> BrainNode;
    bool Selected = false;
    std::function<void(int)> Action_OnClickBrainIcon;

    Ref<Button> IconBtn;

    void SetIndex(int i) { Index = i; }
    void ShowData(Velmora::BrainNode* brain);
    void UpdateHighlight(bool b);
    void UpdateBrainNodeCount();
    // Tells that a connection was refused for lack of capacity.
    void PlayLimitAni();

    void Bind(Fields& fields) override;
    void OnCreate() override;

private:
    Ref<SceneObject> SelectedObj;
    Ref<SceneObject> UnselectedObj;
    Ref<Text> ConnectedNodeText;
    Ref<SimpleAnimation> Ani;
};

} // namespace Velmora

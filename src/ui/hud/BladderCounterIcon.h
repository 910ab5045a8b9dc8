#pragma once

#include "ui/UIContent.h"

namespace Velmora {

// The HUD's counter of one charge trigger: it uncovers as charges come in and flashes when the node fires.
class BladderCounterIcon final : public UIContent {
public:
    // `node` is a skill node.
    void SetSkill(ICharge& node);
    void SetValue(int cur, int max);

    void Bind(Fields& fields) override;
    void OnCreate() override;

private:
    void ShowCharge();
    void OnSkillNodeActivate(SkillNode& node);

    Ref<Image> ImgSkillIcon;
    Ref<Image> ImgSkillMask;
    Ref<Text> TxtCurCount;
    Ref<Engine::Animator> Animator;
    // The flash is playing, and the mask waits for its end.
    bool OnActiveState = false;
    Weak<ICharge> Node;
};

// A counter for each charge trigger that hangs directly on one of the player's brains.
class BladderCounterGroup final : public Behaviour {
public:
    void Show();

private:
    std::vector<Ref<BladderCounterIcon>> Icons;
};

} // namespace Velmora

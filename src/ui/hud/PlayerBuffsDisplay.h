#pragma once

#include "ui/UIContent.h"

namespace Velmora {

// Stands for one of the player's buffs.
class BuffIcon final : public UIContent {
public:
    Ref<Image> IconImg;
    Ref<Text> LayerText;
    Weak<ActorBuff> Buff;

    void Bind(Fields& fields) override;
};

// The strip for buff icons. The game shows buffs on the creature itself, so nothing adds an icon.
class PlayerBuffsDisplay final : public Behaviour {
public:
    Ref<SceneObject> BuffListTrans;
    std::vector<Ref<BuffIcon>> BuffIcons;

    void ShowData();

    void Bind(Fields& fields) override;
    void OnCreate() override;

private:
    void OnRemoveActorBuff(ActorBuff& buff);
};

} // namespace Velmora

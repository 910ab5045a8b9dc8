#pragma once

#include "skills/mapobjects/InteractSkill.h"

namespace Velmora {

// A chest that anyone can open, and that stays.
class ChestBox final : public InteractNeedConfirm {
public:
    using InteractNeedConfirm::InteractNeedConfirm;

private:
    void InteractEffect(Actor* actor) override;
};

// A chest that takes one of the player's keys, and goes once it is open.
class ChestBoxNeedKey final : public InteractNeedConfirm {
public:
    using InteractNeedConfirm::InteractNeedConfirm;

private:
    bool CheckInteract(const Actor* actor) const override;
    void InteractEffect(Actor* actor) override;
    void OnChestOpen(Actor* actor) override;
};

// A chest that opens at the player's touch, and goes once it is open.
class ChestBoxSelectReward final : public InteractSkill {
public:
    using InteractSkill::InteractSkill;

private:
    bool CheckInteract(const Actor* actor) const override { return IsPlayer(actor); }
    void InteractEffect(Actor* actor) override;
    void OnChestOpen(Actor* actor) override;
};

// A key lying on the floor.
class DoorKey final : public InteractSkill {
public:
    using InteractSkill::InteractSkill;

private:
    bool CheckInteract(const Actor* actor) const override { return IsPlayer(actor); }
    void InteractEffect(Actor* actor) override;
};

} // namespace Velmora

#pragma once

#include "ui/UIContent.h"

namespace Velmora {

// One heart, empty heart or shell.
class PlayerHPUnit final : public UIContent {
public:
    enum class UnitType : int32_t { EmptyHP, HP, Shell };

    void SetUnitType(UnitType type);

    void Bind(Fields& fields) override;

private:
    Ref<SceneObject> EmptyHP;
    Ref<SceneObject> HP;
    Ref<SceneObject> Shell;
};

// The player's hearts and shells: a row of units while there are few, two numbers once there are many.
class PlayerHPDisplay final : public Behaviour {
public:
    void ShowData() { SyncPlayerCurrentHP(); }
    void SyncPlayerCurrentHP();

    void Bind(Fields& fields) override;
    void OnCreate() override;

private:
    Ref<SceneObject> HPTextPatternObj;
    Ref<SceneObject> ShieldPatternObj;
    Ref<Text> HPText;
    Ref<Text> ShieldText;
    std::vector<Ref<PlayerHPUnit>> PlayerHPUnits;
};

} // namespace Velmora

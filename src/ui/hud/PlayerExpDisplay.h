#pragma once

#include "ui/UIFwd.h"

namespace Velmora {

// The player's level. The bar shows the way through this level, the text all experience so far.
class PlayerExpDisplay final : public Behaviour {
public:
    void ShowData();

    void Bind(Fields& fields) override;
    void OnCreate() override;

private:
    Ref<Image> ExpImg;
    Ref<Text> LevelText;
    Ref<Text> ExpText;
    Ref<SceneObject> LevelMaxObj;
};

} // namespace Velmora

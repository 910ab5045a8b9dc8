#pragma once

#include "ui/UIContent.h"

namespace Velmora {

// A line with the name of a potion modifier and its signed value.
class PotionModifierUnit final : public UIContent {
public:
    void Show(int id, float v);

    void Bind(Fields& fields) override;

private:
    Ref<Text> NameText;
    Ref<Text> ValueText;
};

} // namespace Velmora

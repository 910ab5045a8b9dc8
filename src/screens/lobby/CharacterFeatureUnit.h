#pragma once

#include "ui/UIContent.h"

namespace Engine {
class Text;
}

namespace Velmora {

// One line that describes a talent, in the look of a drawback, a benefit or neither.
class CharacterFeatureUnit final : public UIContent {
public:
    // `id` is a CharacterSkill row.
    void SetContent(int32_t id);

    void Bind(Fields& fields) override;
    void TranslatableTextContentDisplay() override { SetContent(m_id); }

private:
    // From the template.
    Ref<Text> DebuffText;
    Ref<Text> BuffText;
    Ref<Text> NeutralText;

    int32_t m_id = 1;
};

} // namespace Velmora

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
    // Shows a line for each talent under `parent`, loading lines as needed and hiding those left over.
    static void ShowAll(std::vector<Ref<CharacterFeatureUnit>>& lines, const std::vector<int32_t>& ids,
                        SceneObject& parent);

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

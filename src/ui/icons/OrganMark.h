#pragma once

#include "ui/UIContent.h"

namespace Velmora {

class CsvSkillOrganInfo;

// An organ type: its emblem and its name, outlined in the type's colour.
class OrganMark final : public UIContent {
public:
    void Show(int organID);

    void TranslatableTextContentDisplay() override;
    void Bind(Fields& fields) override;

private:
    Ref<Text> TxtName;
    Ref<Image> SpriteIcon;
    Ref<Image> SpriteBg;
    const CsvSkillOrganInfo* m_organInfo = nullptr;
};

// A row of organ types.
class BackOrganMarkSet final : public UIContent {
public:
    static constexpr size_t MarksPerSet = 3;

    // Shows the types from `index` on, as far as there are types and marks.
    void ShowData(const std::vector<int32_t>& ids, int index);

    void OnBuilt() override;

private:
    std::vector<Ref<OrganMark>> OrganMarks;
};

} // namespace Velmora

#pragma once

#include "ui/UIContent.h"

namespace Velmora {

class CsvLootInfo;

// One row of a battle summary: what a skill has dealt.
class SkillSummaryDataUnit final : public UIContent {
public:
    // `d` damage in `sec` seconds, at level `lv`.
    void Show(const CsvLootInfo& info, int lv, float sec, int d);
    void Show(const CsvLootInfo& info, int d);

    void Bind(Fields& fields) override;

private:
    void ShowRates(bool shown);

    Ref<Image> IconImg;
    Ref<Text> NameText;
    Ref<Text> LvText;
    Ref<Text> TimeText;
    Ref<Text> DamageText;
    Ref<Text> DpsText;
};

} // namespace Velmora

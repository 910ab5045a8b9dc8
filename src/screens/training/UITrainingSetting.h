#pragma once

#include "progress/TrainFrequencyOption.h"
#include "progress/TrainHPOption.h"
#include "shell/Prelude.h"
#include "ui/UIMain.h"

namespace Engine {
class Button;
class Graphic;
class Text;
} // namespace Engine

namespace Velmora {

// The rows of the training settings.
enum class TrainOption : int32_t { HP = 0, Frequency = 1 };

// Sets how sturdy the training dummies are and how soon they come back. Each step is stored at once; the dummies are
// replaced on closing, if anything has changed.
class UITrainingSetting final : public UIMain {
public:
    // A dummy's hit points, and the seconds until a dead one is replaced (-1 for Never).
    static const OrderedMap<TrainHPOption, int32_t> TrainHPOptionDic;
    static const OrderedMap<TrainFrequencyOption, int32_t> TrainFrequencyOptionDic;

    // The account's options. A stored value that is no option counts as the default, so these are always keys of the
    // tables above.
    static TrainHPOption HPOption();
    static TrainFrequencyOption FrequencyOption();

    void ShowUI();

    TrainOption CurSelectOption() const { return curSelectOption; }
    void EnterOption(TrainOption option);
    // Steps the selected row, round and round.
    void SetOptionValue(bool next);

    void Bind(Fields& fields) override;
    void OnCreate() override;

private:
    void ShowHPValue(TrainHPOption option);
    void ShowFrequencyValue(TrainFrequencyOption option);
    void BindArrow(Button& arrow, TrainOption row, bool next);
    void OnDirectionMove(InputDirection direction);
    void OnDirectionMove(Vector2 stick);
    void OnClickCloseBtn();

    Ref<Button> ReturnBtn;
    Ref<Button> HPLeftBtn;
    Ref<Button> HPRightBtn;
    Ref<Button> FrequencyLeftBtn;
    Ref<Button> FrequencyRightBtn;
    Ref<Text> HPValueText;
    Ref<Text> FrequencyText;
    Ref<SceneObject> FrequencyUnitObj;
    std::vector<Ref<Graphic>> HPSelGraphics;
    std::vector<Ref<Graphic>> FrequencyGraphics;
    Color m_selectedColor;
    Color m_normalColor;

    TrainHPOption orlHPOption{};
    TrainFrequencyOption orlFrequencyOption{};
    TrainOption curSelectOption = TrainOption::HP;
};

} // namespace Velmora

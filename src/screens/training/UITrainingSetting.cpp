/*
 * Lets the player pick two training options, each row stepping round a fixed table. Arrow buttons,
 * keys and the stick all end in EnterOption, which selects a row, and SetOptionValue, which steps
 * the selected one and writes it straight to GameData. ShowUI has to run at each opening, because
 * it records the options that OnClickCloseBtn compares against when it decides whether to send the
 * refresh event.
 */
#include "screens/training/UITrainingSetting.h"

#include "data/text/Localize.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "progress/saves/GameData.h"
#include "screens/common/MoveKeys.h"
#include "shell/EventHub.h"
#include "shell/OpManagerExt.h"

namespace Velmora {

namespace {

constexpr float RepeatInterval = 0.1f; // seconds between the moves of a held key or stick

// Moves one place through the options and wraps at both ends. Going back adds count - 1 rather
// than subtracting 1, so the remainder is never negative: with four options, back from 0 gives (0
// + 3) % 4 = 3, and forward from 3 gives 4 % 4 = 0. The result is a key of the table only while
// the enumerators run from 0 to count - 1 without gaps, so keep that when adding one.
template <class Option>
Option Stepped(Option option, bool next, const OrderedMap<Option, int32_t>& table)
{
    const auto count = static_cast<int32_t>(table.Size());
    return static_cast<Option>((static_cast<int32_t>(option) + (next ? 1 : count - 1)) % count);
}

} // namespace

const OrderedMap<TrainHPOption, int32_t> UITrainingSetting::TrainHPOptionDic{
    {TrainHPOption::Low, 20},
    {TrainHPOption::Middle, 100},
    {TrainHPOption::High, 1500},
    {TrainHPOption::VHight, 9999999},
};

const OrderedMap<TrainFrequencyOption, int32_t> UITrainingSetting::TrainFrequencyOptionDic{
    {TrainFrequencyOption::Never, -1},
    {TrainFrequencyOption::Low, 5},
    {TrainFrequencyOption::Middle, 15},
    {TrainFrequencyOption::High, 30},
};

TrainHPOption UITrainingSetting::HPOption()
{
    const TrainHPOption stored = GameData::I().TrainHPOption;
    return TrainHPOptionDic.Contains(stored) ? stored : TrainHPOption::VHight;
}

TrainFrequencyOption UITrainingSetting::FrequencyOption()
{
    const TrainFrequencyOption stored = GameData::I().TrainFrequencyOption;
    return TrainFrequencyOptionDic.Contains(stored) ? stored : TrainFrequencyOption::Never;
}

void UITrainingSetting::Bind(Fields& fields)
{
    UIMain::Bind(fields);
    fields.Required("ReturnBtn", ReturnBtn);
    fields.Required("HPLeftBtn", HPLeftBtn);
    fields.Required("HPRightBtn", HPRightBtn);
    fields.Required("FrequencyLeftBtn", FrequencyLeftBtn);
    fields.Required("FrequencyRightBtn", FrequencyRightBtn);
    fields.Required("HPValueText", HPValueText);
    fields.Required("FrequencyText", FrequencyText);
    fields.Required("FrequencyUnitObj", FrequencyUnitObj);
    fields.Required("HPSelGraphics", HPSelGraphics);
    fields.Required("FrequencyGraphics", FrequencyGraphics);
    fields.Required("selectedColor", m_selectedColor);
    fields.Required("normalColor", m_normalColor);
}

void UITrainingSetting::OnCreate()
{
    UIMain::OnCreate();
    OpManagerExt::AddClickOp(*ReturnBtn, Handler(this, &UITrainingSetting::OnClickCloseBtn));
    BindArrow(*HPLeftBtn, TrainOption::HP, false);
    BindArrow(*HPRightBtn, TrainOption::HP, true);
    BindArrow(*FrequencyLeftBtn, TrainOption::Frequency, false);
    BindArrow(*FrequencyRightBtn, TrainOption::Frequency, true);

    AddHotkeyButtonOp(HotkeyDefine::Escape, [this] { OnClickCloseBtn(); });
    const auto move = [this](InputDirection direction) { OnDirectionMove(direction); };
    MoveKeys::Bind(*this, move);
    // Only the horizontal moves repeat while held. A vertical move picks a fixed row, so repeating
    // it would change nothing.
    MoveKeys::BindRepeat(*this, RepeatInterval, move, MoveKeys::Horizontal);
    AddLongPressV2InputRepeatOp(HotkeyDefine::DirectionMove, RepeatInterval,
                                [this](Vector2 stick) { OnDirectionMove(stick); });
}

void UITrainingSetting::BindArrow(Button& arrow, TrainOption row, bool next)
{
    // The row is entered first because SetOptionValue acts on whichever row is selected; without
    // that, an arrow of one row could step the other. Row and direction are captured by value,
    // since the handler outlives this call.
    OpManagerExt::AddClickOp(arrow, [this, row, next] {
        EnterOption(row);
        SetOptionValue(next);
    });
}

void UITrainingSetting::ShowUI()
{
    EnterOption(TrainOption::HP);
    // The baseline is read through the same fallback as the later comparison, so an unknown stored
    // value does not count as a change by itself.
    orlHPOption = HPOption();
    orlFrequencyOption = FrequencyOption();
    ShowHPValue(orlHPOption);
    ShowFrequencyValue(orlFrequencyOption);
}

void UITrainingSetting::EnterOption(TrainOption option)
{
    curSelectOption = option;
    // Both rows are recoloured on every call, which leaves exactly one of them highlighted without
    // having to know the previous one.
    for (const Ref<Graphic>& graphic : HPSelGraphics)
        graphic->color = option == TrainOption::HP ? m_selectedColor : m_normalColor;
    for (const Ref<Graphic>& graphic : FrequencyGraphics)
        graphic->color = option == TrainOption::Frequency ? m_selectedColor : m_normalColor;
}

void UITrainingSetting::SetOptionValue(bool next)
{
    GameData& account = GameData::I();
    if (curSelectOption == TrainOption::HP) {
        // Steps from the checked option rather than the raw stored one, so an unknown stored value
        // moves on from the default.
        account.TrainHPOption = Stepped(HPOption(), next, TrainHPOptionDic);
        ShowHPValue(account.TrainHPOption);
    } else {
        account.TrainFrequencyOption = Stepped(FrequencyOption(), next, TrainFrequencyOptionDic);
        ShowFrequencyValue(account.TrainFrequencyOption);
    }
}

void UITrainingSetting::ShowHPValue(TrainHPOption option)
{
    HPValueText->SetText(std::to_string(TrainHPOptionDic.At(option)));
}

void UITrainingSetting::ShowFrequencyValue(TrainFrequencyOption option)
{
    // Never is stored as -1 in the table, so it is shown as words and the unit beside it is
    // hidden.
    const bool never = option == TrainFrequencyOption::Never;
    FrequencyText->SetText(never ? Localize("不刷新") : std::to_string(TrainFrequencyOptionDic.At(option)));
    FrequencyUnitObj->SetActive(!never);
}

void UITrainingSetting::OnDirectionMove(InputDirection direction)
{
    switch (direction) {
    case InputDirection::Up: return EnterOption(TrainOption::HP);
    case InputDirection::Down: return EnterOption(TrainOption::Frequency);
    case InputDirection::Left: return SetOptionValue(false);
    case InputDirection::Right: return SetOptionValue(true);
    }
}

void UITrainingSetting::OnDirectionMove(Vector2 stick)
{
    // A stick at rest has no direction; without this check it would fall through to the last
    // branch and select the Frequency row.
    if (stick.SqrLength() < 1e-10f)
        return;
    // The stronger axis decides: (0.6, -0.3) steps the value forward, (0.2, -0.9) selects the
    // Frequency row. An exact tie counts as vertical.
    if (std::abs(stick.x) > std::abs(stick.y))
        SetOptionValue(stick.x >= 0);
    else
        EnterOption(stick.y > 0 ? TrainOption::HP : TrainOption::Frequency);
}

void UITrainingSetting::OnClickCloseBtn()
{
    CloseUI();
    // Compares values, not clicks: stepping all the way round to the starting option sends no
    // event.
    if (HPOption() != orlHPOption || FrequencyOption() != orlFrequencyOption)
        EventHub::I().NotifyOnRefreshPuppeg();
}

} // namespace Velmora

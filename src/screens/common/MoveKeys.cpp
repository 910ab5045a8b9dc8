/*
 * Turns directions into hotkey bindings and into index steps within a grid that is filled row by
 * row.
 */
#include "screens/common/MoveKeys.h"

#include "ui/UIMain.h"

namespace Velmora {

namespace {

HotkeyDefine KeyOf(InputDirection direction)
{
    // Indexed by the direction's numeric value, so the order must match InputDirection: up, down,
    // left, right. The steps in StepInGrid rely on the same order.
    constexpr std::array keys{HotkeyDefine::MoveUp, HotkeyDefine::MoveDown, HotkeyDefine::MoveLeft,
                              HotkeyDefine::MoveRight};
    return keys.at(static_cast<size_t>(direction));
}

} // namespace

void MoveKeys::Bind(UIMain& screen, const Move& move, const std::vector<InputDirection>& keys)
{
    for (const InputDirection direction : keys)
        screen.AddHotkeyButtonOp(
            KeyOf(direction), [move, direction] { move(direction); }, true);
    screen.AddHotkeyDirctionInput(HotkeyDefine::DirectionMove, move);
}

void MoveKeys::BindRepeat(UIMain& screen, float interval, const Move& move, const std::vector<InputDirection>& keys)
{
    for (const InputDirection direction : keys)
        screen.AddLongPressButtonRepeatOp(KeyOf(direction), interval, [move, direction] { move(direction); });
}

std::optional<int> MoveKeys::StepInGrid(int index, int count, int columns, InputDirection direction, bool intoLastRow)
{
    const std::array steps{-columns, columns, -1, 1};
    int target = index + steps.at(static_cast<size_t>(direction));
    // With 7 cells in 3 columns, down from 4 gives 7, which lies in the last row and is cut to 6.
    // Down from 6 gives 9, a row too far, so there is no target.
    if (intoLastRow && direction == InputDirection::Down && target / columns == (count - 1) / columns)
        target = std::min(target, count - 1);
    return target >= 0 && target < count ? std::optional(target) : std::nullopt;
}

} // namespace Velmora

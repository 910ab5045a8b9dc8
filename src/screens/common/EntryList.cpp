/*
 * Feeds key presses, held keys and a held stick into one callback, so a list handles a single kind
 * of move.
 */
#include "screens/common/EntryList.h"

#include "screens/common/MoveKeys.h"
#include "ui/UIMain.h"

namespace Velmora {

void EntryList::BindKeys(UIMain& screen, const std::function<void(InputDirection)>& move)
{
    constexpr float Interval = 0.1f; // seconds between the moves of a held key or stick
    screen.AddHotkeyButtonOp(HotkeyDefine::MoveUp, [move] { move(InputDirection::Up); });
    screen.AddHotkeyButtonOp(HotkeyDefine::MoveDown, [move] { move(InputDirection::Down); });
    MoveKeys::BindRepeat(screen, Interval, move, MoveKeys::Vertical);
    screen.AddLongPressV2InputRepeatOp(HotkeyDefine::DirectionMove, Interval, [move](Vector2 stick) {
        // The dead zone ignores slight tilts: a stick at (1, 0.1) moves nothing, while (0, -0.5)
        // moves down.
        if (std::abs(stick.y) > 0.2f)
            move(stick.y > 0 ? InputDirection::Up : InputDirection::Down);
    });
}

} // namespace Velmora

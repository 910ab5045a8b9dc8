#pragma once

#include "shell/Prelude.h"
#include "shell/input/HotkeyDefine.h"

namespace Velmora {

class UIMain;

// Moving a screen's selection with keys and sticks.
namespace MoveKeys {

using Move = std::function<void(InputDirection)>;

inline const std::vector<InputDirection> Vertical{InputDirection::Up, InputDirection::Down};
inline const std::vector<InputDirection> Horizontal{InputDirection::Left, InputDirection::Right};
inline const std::vector<InputDirection> All{InputDirection::Up, InputDirection::Down, InputDirection::Left,
                                             InputDirection::Right};

// A press of one of those keys moves with a click, and so does, silently, a push of the stick in any direction.
void Bind(UIMain& screen, const Move& move, const std::vector<InputDirection>& keys = All);
// Holding one of those keys moves again every `interval` seconds.
void BindRepeat(UIMain& screen, float interval, const Move& move, const std::vector<InputDirection>& keys = All);

// The cell that a move leads to in a grid of `count` cells, without wrapping; none at an edge. With `intoLastRow`, a
// move down that misses a shorter last row goes to the last cell.
std::optional<int> StepInGrid(int index, int count, int columns, InputDirection direction, bool intoLastRow);

} // namespace MoveKeys

} // namespace Velmora

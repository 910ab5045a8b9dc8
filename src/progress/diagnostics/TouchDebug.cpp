/*
 * Rewrites the whole text every frame from the input state: a count of primary presses, the
 * pointer's position, the primary touch and then every slot. LineOf also keeps each slot's last
 * press or release in stateDic, so it still shows after the phase is back to "None".
 */
#include "progress/diagnostics/TouchDebug.h"

#include "engine/input/Input.h"
#include "engine/ui/Text.h"

namespace Velmora {

namespace {

std::string TextOf(Vector2 position)
{
    return fmt::format("({:.2f}, {:.2f})", position.x, position.y);
}

// Release is tested first, so a tap that begins and ends within one frame shows "Ended". "Moved"
// includes a finger held still.
const char* PhaseOf(const TouchSlot& touch)
{
    if (touch.press.wasReleasedThisFrame)
        return touch.cancelled ? "Canceled" : "Ended";
    if (touch.press.wasPressedThisFrame)
        return "Began";
    return touch.press.isPressed ? "Moved" : "None";
}

} // namespace

void TouchDebug::Bind(Fields& fields)
{
    Behaviour::Bind(fields);
    fields.Required("Text", Text);
}

void TouchDebug::OnFrame()
{
    const Input& input = Input::I();
    if (input.PrimaryTouch().press.wasPressedThisFrame)
        ++m_presses;

    std::string lines =
        fmt::format("{}\nposition:{}\nprimary:\n{}all:{}:\n", m_presses, TextOf(input.PointerPosition()),
                    LineOf(input.PrimaryTouch()), input.Touches().size());
    for (const TouchSlot& touch : input.Touches())
        lines += LineOf(touch);
    Text->SetText(lines);
}

std::string TouchDebug::LineOf(const TouchSlot& touch)
{
    std::string& state = stateDic.GetOrAdd(touch.index);
    if (touch.press.wasPressedThisFrame)
        state = "pressed";
    if (touch.press.wasReleasedThisFrame)
        state = "released";
    return fmt::format("{0} {1} {2} {3}\n", touch.index, TextOf(touch.position), PhaseOf(touch), state);
}

} // namespace Velmora

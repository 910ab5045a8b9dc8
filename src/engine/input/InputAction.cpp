/*
 * Computes an action's value from its bindings and reports changes to its listeners. Bindings form
 * one flat list in which a composite entry is followed by its parts, so the order of the Add calls
 * matters. Once enabled, the action is polled by Input each frame; the strongest binding wins, and
 * ChangeValue calls Performed or Canceled only when the result differs from the last.
 */
#include "engine/input/InputAction.h"

#include "base/Error.h"
#include "engine/input/Input.h"

#include <algorithm>
#include <cctype>

namespace Engine {
namespace {

bool SameName(std::string_view a, std::string_view b)
{
    // Names of different length are unequal. The characters are taken as unsigned because tolower
    // is undefined for negative values.
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [](unsigned char x, unsigned char y) { return std::tolower(x) == std::tolower(y); });
}

template <class Control>
std::optional<Control> FindControl(std::string_view name, int count)
{
    for (int i = 0; i < count; ++i) {
        if (SameName(name, NameOf(static_cast<Control>(i))))
            return static_cast<Control>(i);
    }
    return std::nullopt;
}

template <class Control>
Vector2 ReadButton(std::string_view name, int count)
{
    const auto control = FindControl<Control>(name, count);
    // A button gives 0 or 1 in x, which is the part a composite reads. An unknown name gives 0.
    return {control ? Input::I().State(*control).ReadValue() : 0.0f, 0.0f};
}

Vector2 ReadControl(std::string_view path)
{
    const std::string_view device = path.substr(0, path.find('/'));
    // "<Keyboard>/a" splits into "<Keyboard>" and "a". Without a slash the device is the whole
    // path, and the minimum keeps substr from throwing, which leaves an empty name.
    const std::string_view name = path.substr(std::min(device.size() + 1, path.size()));
    if (SameName(device, "<Keyboard>"))
        return ReadButton<Key>(name, KeyCount);
    if (SameName(device, "<Mouse>"))
        return ReadButton<MouseButton>(name, MouseButtonCount);
    if (!SameName(device, "<Gamepad>"))
        return {};
    if (const auto axis = FindControl<GamepadAxis>(name, GamepadAxisCount))
        return Input::I().Stick(*axis);
    return ReadButton<GamepadButton>(name, GamepadButtonCount);
}

Vector2 DirectionOfPart(std::string_view part)
{
    static constexpr std::pair<std::string_view, Vector2> Directions[] = {
        {"up", {0, 1}},    {"down", {0, -1}},     {"left", {-1, 0}},
        {"right", {1, 0}}, {"negative", {-1, 0}}, {"positive", {1, 0}},
    };
    for (const auto& [name, direction] : Directions) {
        if (SameName(part, name))
            return direction;
    }
    Fail("'{}' is no part of a composite binding", part);
}

} // namespace

InputAction::InputAction(std::string actionName) : name(std::move(actionName)) {}

void InputAction::AddBinding(std::string path, std::string group)
{
    m_bindings.push_back({std::move(path), std::move(group), {}, false});
}

void InputAction::AddCompositeBinding(std::string kind)
{
    m_bindings.push_back({std::move(kind), {}, {}, true});
}

void InputAction::AddCompositePart(std::string part, std::string path, std::string group)
{
    // A part may follow the composite itself or another of its parts. After a plain binding it
    // would belong to nothing.
    if (m_bindings.empty() || (!m_bindings.back().isComposite && m_bindings.back().part.empty()))
        Fail("The part '{}' of the input action '{}' follows no composite binding", part, name);
    DirectionOfPart(part); // Refuses a misspelt part now and not at the first key press.
    m_bindings.push_back({std::move(path), std::move(group), std::move(part), false});
}

void InputAction::Enable()
{
    m_enabled = true;
    // Registers once for good: Disable leaves the action in Input's list, and Poll skips it there.
    if (!std::exchange(m_polled, true))
        Input::I().m_actions.push_back(this);
}

void InputAction::Disable()
{
    m_enabled = false;
    // Listeners of an action in use get Canceled right here, not at the next poll.
    ChangeValue({});
}

void InputAction::Poll()
{
    if (!m_enabled)
        return;

    Vector2 strongest;
    for (size_t i = 0; i < m_bindings.size(); ++i) {
        Vector2 value;
        // The inner loop looks one entry ahead and stops on the last part, so the outer step lands
        // on the next binding. Up and right together sum to (1, 1) and are normalized to about
        // (0.71, 0.71), so a diagonal is no stronger than a single direction. Left and right
        // cancel out.
        if (m_bindings[i].isComposite) {
            for (; i + 1 < m_bindings.size() && !m_bindings[i + 1].part.empty(); ++i)
                value += DirectionOfPart(m_bindings[i + 1].part) * ReadControl(m_bindings[i + 1].path).x;
            value = value.Normalized();
        } else {
            value = ReadControl(m_bindings[i].path);
        }
        // Strictly greater, so the earlier binding wins a tie.
        if (value.SqrLength() > strongest.SqrLength())
            strongest = value;
    }
    ChangeValue(strongest);
}

void InputAction::ChangeValue(Vector2 value)
{
    if (value == m_value)
        return;
    // Stored before the call, so a listener that disables the action is compared with the new
    // value. Performed comes for each change between non-zero values too, such as a stick moving
    // from 0.5 to 0.6.
    m_value = value;
    (value == Vector2() ? Canceled : Performed)(value);
}

} // namespace Engine

/*
 * Translates SDL events into calls on Input. Feed sorts them by kind, and keys and buttons are
 * looked up so that codes without a counterpart are dropped. Finger and mouse positions both
 * become screen pixels with y growing upwards, though SDL reports fingers as fractions and the
 * mouse in window coordinates. Gamepads are opened and closed as SDL announces them, and their
 * later events are matched by instance id.
 */
#include "engine/backend/InputPump.h"

#include "engine/input/Input.h"
#include "engine/render/Screen.h"

#include <SDL.h>

#include <algorithm>
#include <optional>
#include <utility>

namespace Engine {
namespace {

// Both Enter keys give the same Key. Digit 0 stands here because SDL's code for it follows 9,
// outside the run from 1 to 9 that KeyOf counts through.
constexpr std::pair<SDL_Scancode, Key> NamedKeys[] = {
    {SDL_SCANCODE_SPACE, Key::Space},       {SDL_SCANCODE_RETURN, Key::Enter},
    {SDL_SCANCODE_KP_ENTER, Key::Enter},    {SDL_SCANCODE_TAB, Key::Tab},
    {SDL_SCANCODE_ESCAPE, Key::Escape},     {SDL_SCANCODE_BACKSPACE, Key::Backspace},
    {SDL_SCANCODE_DELETE, Key::Delete},     {SDL_SCANCODE_HOME, Key::Home},
    {SDL_SCANCODE_END, Key::End},           {SDL_SCANCODE_PAGEUP, Key::PageUp},
    {SDL_SCANCODE_PAGEDOWN, Key::PageDown}, {SDL_SCANCODE_LEFT, Key::LeftArrow},
    {SDL_SCANCODE_RIGHT, Key::RightArrow},  {SDL_SCANCODE_UP, Key::UpArrow},
    {SDL_SCANCODE_DOWN, Key::DownArrow},    {SDL_SCANCODE_LSHIFT, Key::LeftShift},
    {SDL_SCANCODE_RSHIFT, Key::RightShift}, {SDL_SCANCODE_LCTRL, Key::LeftCtrl},
    {SDL_SCANCODE_RCTRL, Key::RightCtrl},   {SDL_SCANCODE_LALT, Key::LeftAlt},
    {SDL_SCANCODE_RALT, Key::RightAlt},     {SDL_SCANCODE_0, Key::Digit0},
};

// SDL names the four face buttons by letter and Input by position, so Y is the northern one and A
// the southern.
constexpr std::pair<SDL_GameControllerButton, GamepadButton> PadButtons[] = {
    {SDL_CONTROLLER_BUTTON_DPAD_UP, GamepadButton::DpadUp},
    {SDL_CONTROLLER_BUTTON_DPAD_DOWN, GamepadButton::DpadDown},
    {SDL_CONTROLLER_BUTTON_DPAD_LEFT, GamepadButton::DpadLeft},
    {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, GamepadButton::DpadRight},
    {SDL_CONTROLLER_BUTTON_Y, GamepadButton::North},
    {SDL_CONTROLLER_BUTTON_B, GamepadButton::East},
    {SDL_CONTROLLER_BUTTON_A, GamepadButton::South},
    {SDL_CONTROLLER_BUTTON_X, GamepadButton::West},
    {SDL_CONTROLLER_BUTTON_LEFTSTICK, GamepadButton::LeftStickPress},
    {SDL_CONTROLLER_BUTTON_RIGHTSTICK, GamepadButton::RightStickPress},
    {SDL_CONTROLLER_BUTTON_LEFTSHOULDER, GamepadButton::LeftShoulder},
    {SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, GamepadButton::RightShoulder},
    {SDL_CONTROLLER_BUTTON_START, GamepadButton::Start},
    {SDL_CONTROLLER_BUTTON_BACK, GamepadButton::Select},
};

// Other buttons, such as those on the side of a mouse, find no entry and are ignored.
constexpr std::pair<int, MouseButton> MouseButtons[] = {
    {SDL_BUTTON_LEFT, MouseButton::LeftButton},
    {SDL_BUTTON_RIGHT, MouseButton::RightButton},
    {SDL_BUTTON_MIDDLE, MouseButton::MiddleButton},
};

// Searches a table of any length, whose size is deduced from the array. The code is an int because
// SDL's button events carry a plain number and not the enum. Empty means that the caller should
// drop the event.
template <class Code, class Control, size_t Count>
std::optional<Control> Translate(const std::pair<Code, Control> (&table)[Count], int code)
{
    for (const auto& [known, control] : table) {
        if (known == code)
            return control;
    }
    return std::nullopt;
}

std::optional<Key> KeyOf(SDL_Scancode code)
{
    // Keeps the distance from the start of the run: the code for C is 2 past A and gives the Key 2
    // past Key::A. This needs Key to list the letters, the digits 1 to 9 and F1 to F12 without
    // gaps and in SDL's order.
    const auto counted = [code](SDL_Scancode from, Key first) {
        return static_cast<Key>(static_cast<int>(first) + code - from);
    };
    if (code >= SDL_SCANCODE_A && code <= SDL_SCANCODE_Z)
        return counted(SDL_SCANCODE_A, Key::A);
    if (code >= SDL_SCANCODE_1 && code <= SDL_SCANCODE_9)
        return counted(SDL_SCANCODE_1, Key::Digit1);
    if (code >= SDL_SCANCODE_F1 && code <= SDL_SCANCODE_F12)
        return counted(SDL_SCANCODE_F1, Key::F1);
    return Translate(NamedKeys, code);
}

void FeedFinger(const SDL_TouchFingerEvent& touch)
{
    // A track pad reports its fingers too, but they are not places on the screen.
    if (SDL_GetTouchDeviceType(touch.touchId) != SDL_TOUCH_DEVICE_DIRECT)
        return;
    // SDL gives fractions of the window from its top left corner. On a screen 800 high, a touch at
    // 0.25 from the top lands at y = 600.
    const Vector2 position{touch.x * static_cast<float>(Screen::Width()),
                           (1 - touch.y) * static_cast<float>(Screen::Height())};
    if (touch.type == SDL_FINGERDOWN)
        Input::I().FeedTouchDown(touch.fingerId, position);
    else if (touch.type == SDL_FINGERMOTION)
        Input::I().FeedTouchMove(touch.fingerId, position);
    else
        Input::I().FeedTouchUp(touch.fingerId, position);
}

// An SDL event reports a single axis, but a stick is fed as a pair, so both sticks and triggers
// are read afresh whenever one axis moves.
void FeedPadAxes(SDL_GameController* pad)
{
    const auto read = [pad](SDL_GameControllerAxis axis) {
        // The axis runs from -32768 to 32767, so dividing by the maximum would give slightly less
        // than -1 at the low end.
        return std::max(static_cast<float>(SDL_GameControllerGetAxis(pad, axis)) / SDL_JOYSTICK_AXIS_MAX, -1.0f);
    };
    Input& input = Input::I();
    // SDL's y axis grows downwards; negating it makes up positive.
    input.FeedGamepadStick(GamepadAxis::LeftStick, {read(SDL_CONTROLLER_AXIS_LEFTX), -read(SDL_CONTROLLER_AXIS_LEFTY)});
    input.FeedGamepadStick(GamepadAxis::RightStick,
                           {read(SDL_CONTROLLER_AXIS_RIGHTX), -read(SDL_CONTROLLER_AXIS_RIGHTY)});
    // Triggers are axes in SDL and count as pressed beyond half their travel. The state is sent
    // with each axis event, even when it has not changed.
    input.FeedGamepadButton(GamepadButton::LeftTrigger, read(SDL_CONTROLLER_AXIS_TRIGGERLEFT) > 0.5f);
    input.FeedGamepadButton(GamepadButton::RightTrigger, read(SDL_CONTROLLER_AXIS_TRIGGERRIGHT) > 0.5f);
}

} // namespace

// Failing to start gamepad support is not an error: touch, mouse and keyboard still work, and the
// destructor gives back only what was started.
InputPump::InputPump(SDL_Window* window)
    : m_window(window), m_hasGamepads(SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0)
{
}

InputPump::~InputPump()
{
    if (m_hasGamepads)
        SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

void InputPump::Feed(const SDL_Event& event)
{
    switch (event.type) {
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: FeedFinger(event.tfinger); break;
    case SDL_MOUSEMOTION:
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
    case SDL_MOUSEWHEEL: FeedMouse(event); break;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        // Scancodes name places on the keyboard, so a key keeps its meaning in any layout. Repeats
        // of a held key are dropped, leaving one press and one release.
        if (const auto key = KeyOf(event.key.keysym.scancode); key && !event.key.repeat)
            Input::I().FeedKey(*key, event.type == SDL_KEYDOWN);
        break;
    // Typed text arrives apart from the keys, with the layout already applied.
    case SDL_TEXTINPUT: Input::I().FeedText(event.text.text); break;
    // Here `which` is a device index, but in the other controller events it is an instance id. SDL
    // sends a controller's events only once it is open, and finds it again by that id, so no
    // pointer is kept.
    case SDL_CONTROLLERDEVICEADDED: SDL_GameControllerOpen(event.cdevice.which); break;
    case SDL_CONTROLLERDEVICEREMOVED:
        SDL_GameControllerClose(SDL_GameControllerFromInstanceID(event.cdevice.which));
        break;
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP:
        if (const auto button = Translate(PadButtons, event.cbutton.button))
            Input::I().FeedGamepadButton(*button, event.type == SDL_CONTROLLERBUTTONDOWN);
        break;
    case SDL_CONTROLLERAXISMOTION: FeedPadAxes(SDL_GameControllerFromInstanceID(event.caxis.which)); break;
    default: break;
    }
}

void InputPump::FeedMouse(const SDL_Event& event) const
{
    Input& input = Input::I();
    if (event.type == SDL_MOUSEMOTION)
        input.FeedMouseMove(ToScreen(event.motion.x, event.motion.y));
    else if (event.type == SDL_MOUSEWHEEL)
        input.FeedWheel({event.wheel.preciseX, event.wheel.preciseY});
    else if (const auto button = Translate(MouseButtons, event.button.button))
        input.FeedMouseButton(*button, event.type == SDL_MOUSEBUTTONDOWN, ToScreen(event.button.x, event.button.y));
}

// Aims at the middle of the window's point and turns y round. In a window of 800 x 600 on a screen
// 1600 wide the density is 2, so (10, 0) becomes (21, 1199).
Vector2 InputPump::ToScreen(int x, int y) const
{
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(m_window, &width, &height);
    // The lower bound of 1 avoids dividing by zero. The density found from the width serves for
    // the height too.
    const float density = static_cast<float>(Screen::Width()) / static_cast<float>(std::max(width, 1));
    return {(static_cast<float>(x) + 0.5f) * density, (static_cast<float>(height - y) - 0.5f) * density};
}

} // namespace Engine

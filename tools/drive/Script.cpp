/*
 * Plays text commands against a session, one line at a time. Run hands each line to RunLine, which
 * looks up the first word in the command map and gives the handler an Arguments holding the rest.
 * The handler takes its words from the front, and End rejects what remains. Handlers act through
 * the session and two fingers. Failures travel as exceptions up to Run, which adds the script's
 * name and the line number.
 */
#include "drive/Script.h"

#include "base/Error.h"
#include "drive/NodePath.h"
#include "drive/Session.h"
#include "drive/Sight.h"

#include <fmt/format.h>

#include <charconv>
#include <istream>
#include <ostream>
#include <utility>

namespace Drive {

using namespace Base;

namespace {

// getline takes off the line feed alone, so the carriage return counts as a blank for scripts with
// CR LF endings.
constexpr std::string_view Blanks = " \t\r";
// Long enough for the start-up screens.
constexpr float DefaultWaitSeconds = 30;

std::string_view Trimmed(std::string_view text)
{
    // Text of blanks alone gives npos here, and min turns that into the whole length. On the empty
    // rest, npos + 1 wraps to 0 and yields an empty view.
    text.remove_prefix(std::min(text.find_first_not_of(Blanks), text.size()));
    return text.substr(0, text.find_last_not_of(Blanks) + 1);
}

template <class T>
std::optional<T> ParseNumber(std::string_view text)
{
    T value{};
    const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    // The number has to fill the whole text, so "5s" is refused, and so is a leading plus sign.
    return result.ec == std::errc() && result.ptr == text.data() + text.size() ? std::optional(value) : std::nullopt;
}

// A star in the pattern stands for any run of characters.
bool Matches(std::string_view text, std::string_view pattern)
{
    const size_t star = pattern.find('*');
    if (star == std::string_view::npos)
        return text == pattern;
    if (!text.starts_with(pattern.substr(0, star)))
        return false;
    // The star swallows skip - star characters, from none up to the whole tail, which is why skip
    // may equal the size. For "Lev*5" and "Level 15" it starts at 3 and succeeds at 7, where "5"
    // is left.
    for (size_t skip = star; skip <= text.size(); ++skip) {
        if (Matches(text.substr(skip), pattern.substr(star + 1)))
            return true;
    }
    return false;
}

} // namespace

// Keeps a view, so the text of the line has to outlive the object.
Arguments::Arguments(std::string_view line) : m_rest(Trimmed(line)) {}

std::string Arguments::Word()
{
    if (Empty())
        Fail("an argument is missing");
    const std::string word(m_rest.substr(0, m_rest.find_first_of(Blanks)));
    m_rest = Trimmed(m_rest.substr(word.size()));
    return word;
}

float Arguments::Number()
{
    const std::string word = Word();
    const std::optional<float> number = ParseNumber<float>(word);
    // from_chars reads "inf" and "nan" as floats, so they are turned away here.
    if (!number || !std::isfinite(*number))
        Fail("'{}' is not a number", word);
    return *number;
}

std::string Arguments::Rest()
{
    if (Empty())
        Fail("an argument is missing");
    return std::string(std::exchange(m_rest, {}));
}

void Arguments::End() const
{
    if (!Empty())
        Fail("'{}' is one argument too many", m_rest);
}

Vector2Int ParseSize(std::string_view text)
{
    constexpr int MaxSide = 16384;
    const size_t cross = text.find('x');
    // A part that does not parse becomes 0 and falls to the range check below: "960" gives 960 and
    // 0 and is refused.
    const Vector2Int size{ParseNumber<int>(text.substr(0, cross)).value_or(0),
                          cross == std::string_view::npos ? 0 : ParseNumber<int>(text.substr(cross + 1)).value_or(0)};
    if (size.x <= 0 || size.y <= 0 || size.x > MaxSide || size.y > MaxSide)
        Fail("'{}' is not a size such as 960x540", text);
    return size;
}

// The handlers capture this, so they stay tied to this one object, which cannot be copied.
Script::Script(Session& session, std::ostream& output)
    : m_session(session), m_output(output), m_finger(session, 0), m_thumb(session, 1)
{
    AddWaiting();
    AddTouching();
    AddLooking();
}

void Script::AddCommand(const std::string& name, Command command)
{
    m_commands[name] = std::move(command);
}

void Script::AddWaiting()
{
    AddCommand("wait", [this](Arguments& arguments) {
        const std::string path = arguments.Word();
        m_session.Await(path, arguments.Empty() ? DefaultWaitSeconds : arguments.Number());
    });
    AddCommand("run", [this](Arguments& arguments) { m_session.Run(arguments.Number()); });
    AddCommand("resize", [this](Arguments& arguments) { m_session.Resize(ParseSize(arguments.Word())); });
    AddCommand("focus", [this](Arguments& arguments) {
        const std::string state = arguments.Word();
        if (state != "on" && state != "off")
            Fail("focus is on or off, not '{}'", state);
        m_session.SetFocus(state == "on");
    });
    AddCommand("quit", [this](Arguments&) { m_session.Quit(); });
}

void Script::AddTouching()
{
    AddCommand("tap", [this](Arguments& arguments) { m_finger.Tap(arguments.Word()); });
    AddCommand("press", [this](Arguments& arguments) { m_finger.Press(arguments.Word()); });
    AddCommand("move", [this](Arguments& arguments) {
        const std::string target = arguments.Word();
        m_finger.Move(target, arguments.Number());
    });
    AddCommand("release", [this](Arguments&) { m_finger.Release(); });
    AddCommand("stick", [this](Arguments& arguments) {
        // Braces fix the order of evaluation from left to right, so the first word is x;
        // parentheses would leave it open. "stick 0 1 2" steers towards (0, 1) for two seconds.
        const Vector2 direction{arguments.Number(), arguments.Number()};
        m_thumb.Steer(direction);
        m_session.Run(arguments.Number());
        m_thumb.Release();
    });
}

void Script::AddLooking()
{
    AddCommand("expect", [this](Arguments& arguments) {
        const std::string path = arguments.Word();
        Expect(path, arguments.Rest());
    });
    AddCommand("absent", [this](Arguments& arguments) {
        const std::string path = arguments.Word();
        if (!m_session.RunUntil([&] { return !FindNode(path); }, Session::Patience))
            Fail("{} is still there", path);
    });
    AddCommand("tree", [this](Arguments&) {
        for (const VisibleWidget& widget : VisibleWidgets())
            m_output << Describe(widget) << '\n';
        m_output.flush();
    });
    AddCommand("shot", [this](Arguments& arguments) { m_session.SaveScreenshot(arguments.Rest()); });
}

void Script::Expect(const std::string& path, const std::string& pattern)
{
    std::vector<std::string> texts;
    // Refills texts at every check, so the message below quotes what the last one saw.
    const auto shown = [&] {
        Engine::SceneObject* node = FindNode(path);
        texts = node ? TextsOf(*node) : std::vector<std::string>();
        return std::any_of(texts.begin(), texts.end(), [&](const std::string& text) { return Matches(text, pattern); });
    };
    if (m_session.RunUntil(shown, Session::Patience))
        return;
    if (!FindNode(path))
        Fail("{} is not there", path);
    Fail("{} shows \"{}\"", path, fmt::join(texts, "\", \""));
}

void Script::RunLine(std::string_view line)
{
    Arguments arguments(line);
    if (arguments.Empty() || Trimmed(line).starts_with('#'))
        return;
    const std::string name = arguments.Word();
    const auto command = m_commands.find(name);
    if (command == m_commands.end())
        Fail("there is no command '{}'", name);
    // Frames no longer run after a quit. A further quit is let through, since it does nothing.
    if (m_session.HasQuit() && name != "quit")
        Fail("the game has quit");
    command->second(arguments);
    arguments.End();
}

void Script::Run(std::istream& input, const std::string& name)
{
    std::string line;
    for (int number = 1; std::getline(input, line); ++number) {
        try {
            RunLine(line);
        } catch (const std::exception& error) {
            Fail("{}:{}: {}: {}", name, number, Trimmed(line), error.what());
        }
        // Compares the text, so a quit that came from the game itself does not end the script
        // here.
        if (Trimmed(line) == "quit")
            return;
    }
}

} // namespace Drive

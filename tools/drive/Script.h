#pragma once

#include "drive/Finger.h"

#include <functional>
#include <iosfwd>
#include <map>
#include <string>
#include <string_view>

namespace Drive {

// The rest of a command's line, read word by word. Each reader throws when its word is missing or malformed.
class Arguments {
public:
    explicit Arguments(std::string_view line);

    bool Empty() const { return m_rest.empty(); }
    std::string Word();
    float Number();
    // All that is left.
    std::string Rest();
    // Throws when something is left over.
    void End() const;

private:
    std::string_view m_rest;
};

// Reads "960x540".
Base::Vector2Int ParseSize(std::string_view text);

// Plays a session by commands, one to a line. Empty lines and lines that start with # are skipped.
class Script {
public:
    using Command = std::function<void(Arguments&)>;

    Script(Session& session, std::ostream& output);
    Script(const Script&) = delete;
    Script& operator=(const Script&) = delete;

    void AddCommand(const std::string& name, Command command);

    void RunLine(std::string_view line);
    // Runs to the end, or to a quit command. A failure is thrown again with `name` and the line.
    void Run(std::istream& input, const std::string& name);

private:
    void AddWaiting();
    void AddTouching();
    void AddLooking();
    void Expect(const std::string& path, const std::string& pattern);

    Session& m_session;
    std::ostream& m_output;
    Finger m_finger;
    Finger m_thumb;
    std::map<std::string, Command> m_commands;
};

} // namespace Drive

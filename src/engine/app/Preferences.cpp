#include "engine/app/Preferences.h"

#include "base/Error.h"
#include "base/Files.h"
#include "base/Log.h"
#include "engine/app/Application.h"

#include <algorithm>
#include <charconv>
#include <fmt/format.h>
#include <memory>
#include <utility>
#include <vector>

namespace Engine {

namespace {

// Far more than the lessons and notices ever fill. A longer file is damage, and reading it whole could take all the
// memory.
constexpr size_t MaxFileBytes = size_t{64} << 20;

} // namespace

Preferences& Preferences::I()
{
    static auto& current = *new std::unique_ptr<Preferences>;
    const Application& application = Application::I();
    const std::string file = application.HasDataFolder() ? application.DataFolder() + "/preferences.txt" : "";
    if (!current || current->m_file != file)
        current = std::make_unique<Preferences>(file);
    return *current;
}

// A line is a number, a blank and the key. A line that is not is skipped alone, so that the next write keeps every
// other key. Line ends may be LF, CRLF or CR, and a leading UTF-8 byte-order mark is skipped, as editors write them.
// However many lines are bad, one warning tells of them.
Preferences::Preferences(std::string file) : m_file(std::move(file))
{
    if (m_file.empty() || !FileExists(m_file))
        return;
    std::string text;
    try {
        std::optional<std::string> whole = ReadTextFileWithin(m_file, MaxFileBytes);
        if (!whole)
            Fail("{} is longer than {} bytes", m_file, MaxFileBytes);
        text = std::move(*whole);
    } catch (const Error& error) {
        Log::Warning("the preferences were not read: {}", error.what());
        return;
    }
    constexpr size_t LinesNamed = 5;
    std::vector<int> badLines;
    int badCount = 0;
    std::string_view rest = text;
    if (rest.starts_with("\xEF\xBB\xBF"))
        rest.remove_prefix(3);
    for (int number = 1; !rest.empty(); ++number) {
        const size_t end = std::min(rest.find_first_of("\r\n"), rest.size());
        std::string_view line = rest.substr(0, end);
        rest.remove_prefix(end);
        rest.remove_prefix(rest.starts_with("\r\n") ? 2 : std::min<size_t>(rest.size(), 1));
        line.remove_prefix(std::min(line.find_first_not_of(" \t"), line.size()));
        if (line.empty())
            continue;

        int value = 0;
        const auto [past, error] = std::from_chars(line.data(), line.data() + line.size(), value);
        if (error != std::errc() || past == line.data() + line.size() || *past != ' ') {
            if (++badCount <= static_cast<int>(LinesNamed))
                badLines.push_back(number);
            continue;
        }
        m_values.Set(std::string(past + 1, line.data() + line.size()), value);
    }
    if (badCount > 0) {
        const char* lines = badCount == 1 ? "line" : "lines";
        Log::Warning("{}: {} {} ({} {}{}) skipped, as not a number, a blank and a key", m_file, badCount, lines, lines,
                     fmt::join(badLines, ", "), badCount > static_cast<int>(LinesNamed) ? ", ..." : "");
    }
}

bool Preferences::HasKey(const std::string& key) const
{
    return m_values.Contains(key);
}

int Preferences::GetInt(const std::string& key, int fallback) const
{
    const int* value = m_values.Find(key);
    return value ? *value : fallback;
}

void Preferences::SetInt(const std::string& key, int value)
{
    if (key.find_first_of("\r\n") != std::string::npos)
        Fail("a preference's key must be a single line: {}", key);
    m_values.Set(key, value);
    if (!m_file.empty())
        Save();
}

void Preferences::Save() const
{
    std::string text;
    for (const auto& [key, value] : m_values)
        text += std::to_string(value) + " " + key + "\n";
    try {
        WriteFileAtomic(m_file, text);
    } catch (const Error& error) {
        Log::Warning("the preferences were not saved: {}", error.what());
    }
}

} // namespace Engine

#include "engine/app/Preferences.h"

#include "base/Error.h"
#include "base/Files.h"
#include "base/Log.h"
#include "engine/app/Application.h"

#include <algorithm>
#include <charconv>
#include <memory>
#include <utility>

namespace Engine {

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
// other key; line ends may be CRLF.
Preferences::Preferences(std::string file) : m_file(std::move(file))
{
    if (m_file.empty() || !FileExists(m_file))
        return;
    std::string text;
    try {
        text = ReadTextFile(m_file);
    } catch (const Error& error) {
        Log::Warning("the preferences were not read: {}", error.what());
        return;
    }
    int number = 0;
    for (std::string_view rest = text; !rest.empty();) {
        const size_t end = std::min(rest.find('\n'), rest.size());
        std::string_view line = rest.substr(0, end);
        rest.remove_prefix(std::min(end + 1, rest.size()));
        ++number;
        if (line.ends_with('\r'))
            line.remove_suffix(1);
        line.remove_prefix(std::min(line.find_first_not_of(" \t"), line.size()));
        if (line.empty())
            continue;

        int value = 0;
        const auto [past, error] = std::from_chars(line.data(), line.data() + line.size(), value);
        if (error != std::errc() || past == line.data() + line.size() || *past != ' ') {
            Log::Warning("{} line {} is not a number, a blank and a key; it is skipped", m_file, number);
            continue;
        }
        m_values.Set(std::string(past + 1, line.data() + line.size()), value);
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

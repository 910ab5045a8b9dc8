#include "engine/app/Preferences.h"

#include "base/Error.h"
#include "base/Files.h"
#include "base/Log.h"
#include "engine/app/Application.h"

#include <fstream>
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

// A line is a number, a blank and the key.
Preferences::Preferences(std::string file) : m_file(std::move(file))
{
    std::ifstream lines(m_file);
    int value = 0;
    std::string key;
    while (lines >> value && lines.ignore() && std::getline(lines, key))
        m_values.Set(key, value);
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
    if (key.find('\n') != std::string::npos)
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

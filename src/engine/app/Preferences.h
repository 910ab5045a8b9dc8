#pragma once

#include "base/OrderedMap.h"

#include <string>

namespace Engine {

using namespace Base;

// Small numbers kept per device, in a file of the data folder. Every change is written at once. A file that cannot be
// read counts as empty, a line that cannot be read is skipped, and a file that cannot be written costs a warning:
// nothing here is worth stopping for.
class Preferences {
public:
    // The store of the application's current data folder; held in memory alone while there is none.
    static Preferences& I();

    explicit Preferences(std::string file);

    bool HasKey(const std::string& key) const;
    int GetInt(const std::string& key, int fallback = 0) const;
    void SetInt(const std::string& key, int value);

private:
    void Save() const;

    std::string m_file;
    OrderedMap<std::string, int> m_values;
};

} // namespace Engine

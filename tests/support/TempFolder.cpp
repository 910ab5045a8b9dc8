/*
 * Makes folders for tests, removes them with their content, and reads a folder tree into a map, so
 * that two states of it can be compared.
 */
#include "support/TempFolder.h"

#include "base/Error.h"
#include "base/Files.h"

#include <cstdlib>
#include <filesystem>

namespace Testing {

TempFolder::TempFolder() : TempFolder(std::filesystem::temp_directory_path()) {}

TempFolder::TempFolder(const std::string& parent) : m_path(std::filesystem::path(parent) / "velmora-XXXXXX")
{
    // mkdtemp writes the chosen name over the six X's in m_path itself.
    if (!mkdtemp(m_path.data()))
        Base::Fail("cannot make {}", m_path);
}

TempFolder::~TempFolder()
{
    std::error_code ignored;
    std::filesystem::remove_all(m_path, ignored);
}

std::map<std::string, std::string> Contents(const std::string& folder)
{
    namespace fs = std::filesystem;
    std::map<std::string, std::string> contents;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
        // The entry is made before its kind is known, so a folder stays in the map with an empty
        // string. Links are tested first because is_regular_file follows them.
        std::string& held = contents[fs::relative(entry.path(), folder)];
        if (entry.is_symlink())
            held = "-> " + fs::read_symlink(entry.path()).string();
        else if (entry.is_regular_file())
            held = Base::ReadTextFile(entry.path());
    }
    return contents;
}

} // namespace Testing

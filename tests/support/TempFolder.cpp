#include "support/TempFolder.h"

#include "base/Error.h"

#include <cstdlib>
#include <filesystem>

namespace Testing {

TempFolder::TempFolder() : TempFolder(std::filesystem::temp_directory_path()) {}

TempFolder::TempFolder(const std::string& parent) : m_path(std::filesystem::path(parent) / "velmora-XXXXXX")
{
    if (!mkdtemp(m_path.data()))
        Base::Fail("cannot make {}", m_path);
}

TempFolder::~TempFolder()
{
    std::error_code ignored;
    std::filesystem::remove_all(m_path, ignored);
}

} // namespace Testing

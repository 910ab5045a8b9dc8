#pragma once

#include <map>
#include <string>

namespace Testing {

// An empty folder that goes, with all that is in it, at the end of the scope.
class TempFolder {
public:
    TempFolder();
    // In that folder rather than the system's temporary folder.
    explicit TempFolder(const std::string& parent);
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    ~TempFolder();

    const std::string& Path() const { return m_path; }
    std::string operator/(const std::string& name) const { return m_path + "/" + name; }

private:
    std::string m_path;
};

// Every entry below the folder, by its path inside it, with what it holds: a file its bytes, a link where it leads and
// a folder nothing. For checking that nothing in a folder changed.
std::map<std::string, std::string> Contents(const std::string& folder);

} // namespace Testing

#pragma once

#include "base/DateTime.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Base {

using Bytes = std::vector<uint8_t>;

bool FileExists(const std::string& path);

// The whole file. Throws, naming the path, when it cannot be read.
Bytes ReadFile(const std::string& path);
std::string ReadTextFile(const std::string& path);
// The whole file, or none when it is longer than `maxBytes`, reading no more than one byte past them. Throws, naming
// the path, when it cannot be read.
std::optional<Bytes> ReadFileWithin(const std::string& path, size_t maxBytes);
std::optional<std::string> ReadTextFileWithin(const std::string& path, size_t maxBytes);

// The most that the temporary name of an atomic write adds to the name of its file.
inline constexpr size_t TemporarySuffixBytes = 13;
// A new temporary name for an atomic write of the file `name`: the name, a dot, 8 random letters or digits and ".tmp".
std::string TemporaryName(std::string_view name);
// Whether a file name has the form of a temporary of an atomic write.
bool IsTemporaryName(std::string_view name);

// A folder that is opened once, so that what is done in it stays there even when its path leads elsewhere meanwhile.
class Folder {
public:
    // A regular file in the folder.
    struct File {
        std::string name;
        int64_t modifiedSeconds = 0;     // since 1970
        int64_t modifiedNanoseconds = 0; // within that second
    };

    // Opens a folder, following links, and makes the folders that are missing. Throws, naming it, on failure.
    explicit Folder(const std::string& path);
    // The folder `name` directly inside the folder `parent`, made when it is missing and never reached through a link.
    // None, with a warning once a process for each path, when the name is taken by a link or by what is not a folder.
    // Throws, naming it, on other failures.
    static std::optional<Folder> Inside(const std::string& parent, const std::string& name);

    Folder(Folder&& other) noexcept;
    Folder& operator=(Folder&& other) noexcept;
    Folder(const Folder&) = delete;
    Folder& operator=(const Folder&) = delete;
    ~Folder();

    const std::string& Path() const { return m_path; }

    // Its regular files, not the links, in no order.
    std::vector<File> Files() const;
    // Writes to a new file of a unique temporary name in the folder, which is never reached through a link, gives it
    // the modification time when one is given, flushes it and renames it over `name`, so that a crash leaves the old
    // file or the new one. Throws, naming the path, on failure.
    void Write(const std::string& name, std::string_view text, std::optional<DateTime> modified = std::nullopt) const;
    // Removes the entry `name` (a link, not what it leads to). False when it cannot.
    bool Remove(const std::string& name) const;
    // Removes the temporaries of atomic writes that a crash cut off: regular files of that form of name.
    void RemoveStaleTemporaries() const;

private:
    Folder(int descriptor, std::string path) : m_descriptor(descriptor), m_path(std::move(path)) {}

    int m_descriptor = -1;
    std::string m_path;
};

// Writes in the file's folder, as Folder::Write does. Makes the folders that are missing. Throws, naming the path, on
// failure.
void WriteFileAtomic(const std::string& path, std::span<const uint8_t> bytes,
                     std::optional<DateTime> modified = std::nullopt);
void WriteFileAtomic(const std::string& path, std::string_view text, std::optional<DateTime> modified = std::nullopt);

} // namespace Base

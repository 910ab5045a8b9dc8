/*
 * Reads whole files through stdio, and writes them through an open folder descriptor so that a
 * reader of the name sees the old content or the new. The four read functions are thin wrappers
 * over ReadUpTo. WriteFileAtomic opens a Folder on the parent path and hands over to
 * Folder::Write, which joins CreateTemporary, WriteAll and a rename. TemporaryName and
 * IsTemporaryName must agree on one form of name, since RemoveStaleTemporaries deletes by it. The
 * helpers leave the cause of a failure in errno, which LastError turns into text.
 */
#include "base/Files.h"

#include "base/Error.h"
#include "base/Log.h"

#include <array>
#include <cerrno>
#include <cstdio>
#include <dirent.h>
#include <fcntl.h>
#include <filesystem>
#include <memory>
#include <mutex>
#include <random>
#include <set>
#include <sys/stat.h>
#include <unistd.h>

namespace Base {
namespace {

constexpr std::string_view TemporaryDigits = "0123456789abcdefghijklmnopqrstuvwxyz";
constexpr std::string_view TemporaryEnd = ".tmp";
constexpr size_t TemporaryDigitCount = 8;
// Ties the header's constant to the form built here: a dot, 8 digits and 4 characters of ending
// make 13.
static_assert(TemporarySuffixBytes == 1 + TemporaryDigitCount + TemporaryEnd.size());

struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};
using File = std::unique_ptr<std::FILE, FileCloser>;

// Reads errno as it stands, so it has to run before another call can overwrite the cause.
std::string LastError()
{
    return std::generic_category().message(errno);
}

// The bytes of the file, and whether they end within `maxBytes`. Reads no more than one byte past them.
template <class Container>
std::pair<Container, bool> ReadUpTo(const std::string& path, size_t maxBytes)
{
    const File file(std::fopen(path.c_str(), "rb"));
    Container bytes;
    // The size that it has now saves growing the buffer, which would need twice the room for a moment.
    if (struct stat status{}; file && fstat(fileno(file.get()), &status) == 0 && S_ISREG(status.st_mode))
        bytes.reserve(std::min(static_cast<size_t>(std::max<off_t>(status.st_size, 0)), maxBytes) + 1);
    std::array<char, 16384> chunk{};
    // Going one byte past the limit tells a file that fits from a longer one. With maxBytes 10 and
    // a file of 25 bytes, the first read asks for 11, gets them and ends the loop, so `whole` is
    // false. With a file of exactly 10, the second read asks for 1, gets 0, and `whole` is true.
    while (file && bytes.size() <= maxBytes) {
        const size_t count =
            std::fread(chunk.data(), 1, std::min(chunk.size(), maxBytes - bytes.size() + 1), file.get());
        if (count == 0)
            break;
        bytes.insert(bytes.end(), chunk.data(), chunk.data() + count);
    }
    if (!file || std::ferror(file.get()))
        Fail("cannot read {}: {}", path, LastError());
    // Taken before the move below, which would leave nothing to measure.
    const bool whole = bytes.size() <= maxBytes;
    return {std::move(bytes), whole};
}

// Creates a file of a new name in the folder, failing rather than opening anything that is already there (a link
// among them). Returns the descriptor, or -1 with errno set.
int CreateTemporary(int folder, const std::string& name, std::string& temporary)
{
    constexpr int Tries = 100;
    for (int attempt = 0; attempt < Tries; ++attempt) {
        temporary = TemporaryName(name);
        const int descriptor = openat(folder, temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC,
                                      S_IRUSR | S_IWUSR | S_IRGRP | S_IWGRP | S_IROTH | S_IWOTH);
        // Only a name that is already taken is worth another try; other errors go straight to the
        // caller. When the tries run out, errno is still EEXIST.
        if (descriptor >= 0 || errno != EEXIST)
            return descriptor;
    }
    return -1;
}

// A single write may take just part of the text, so what was taken is cut off the front and the
// rest is offered again. A signal that interrupts before anything is written only repeats the
// call.
bool WriteAll(int descriptor, std::string_view text)
{
    while (!text.empty()) {
        const ssize_t count = write(descriptor, text.data(), text.size());
        if (count < 0 && errno == EINTR)
            continue;
        if (count <= 0) {
            // A write of 0 bytes sets no errno, so one is supplied for the message that the caller
            // builds.
            errno = count == 0 ? EIO : errno;
            return false;
        }
        text.remove_prefix(static_cast<size_t>(count));
    }
    return true;
}

// Whether this is the first time that the folder at the path is refused in this process.
bool FirstRefusal(const std::string& path)
{
    // Shared by the threads of the process, hence the lock. Paths are compared as text, so two
    // spellings of one folder count as two.
    static std::mutex guard;
    static std::set<std::string> refused;
    const std::lock_guard lock(guard);
    return refused.insert(path).second;
}

} // namespace

bool FileExists(const std::string& path)
{
    // A path that cannot be examined counts as no file instead of throwing. Links are followed.
    std::error_code ignored;
    return std::filesystem::is_regular_file(path, ignored);
}

std::string ReadTextFile(const std::string& path)
{
    // One less than the largest size, because ReadUpTo adds 1 to the limit both when reserving and
    // when reading.
    return ReadUpTo<std::string>(path, std::string().max_size() - 1).first;
}

Bytes ReadFile(const std::string& path)
{
    return ReadUpTo<Bytes>(path, Bytes().max_size() - 1).first;
}

std::optional<Bytes> ReadFileWithin(const std::string& path, size_t maxBytes)
{
    auto [bytes, whole] = ReadUpTo<Bytes>(path, maxBytes);
    if (!whole)
        return std::nullopt;
    // The name is a structured binding, which a plain return would copy rather than move.
    return std::move(bytes);
}

std::optional<std::string> ReadTextFileWithin(const std::string& path, size_t maxBytes)
{
    auto [text, whole] = ReadUpTo<std::string>(path, maxBytes);
    if (!whole)
        return std::nullopt;
    return std::move(text);
}

std::string TemporaryName(std::string_view name)
{
    // 36^8 needs 42 bits.
    std::random_device entropy;
    // Widened before the shift, as 32 places would not fit in the 32-bit draw. The loop then peels
    // off base-36 digits from the low end: a remainder of 10 gives 'a'.
    uint64_t bits = uint64_t{entropy()} << 32 | entropy();
    std::string temporary = std::string(name) + ".";
    for (size_t count = 0; count < TemporaryDigitCount; ++count, bits /= TemporaryDigits.size())
        temporary += TemporaryDigits[bits % TemporaryDigits.size()];
    return temporary + std::string(TemporaryEnd);
}

bool IsTemporaryName(std::string_view name)
{
    // A name of just the suffix is refused, since something must stand before the dot.
    // "a.0123abcd.tmp" has 14 characters, so its suffix starts at index 1 and passes; a capital
    // among the digits would not.
    if (name.size() <= TemporarySuffixBytes || !name.ends_with(TemporaryEnd))
        return false;
    const std::string_view suffix = name.substr(name.size() - TemporarySuffixBytes, 1 + TemporaryDigitCount);
    return suffix[0] == '.' && suffix.substr(1).find_first_not_of(TemporaryDigits) == std::string_view::npos;
}

// An empty path means the current folder, which is what WriteFileAtomic passes for a bare file
// name.
Folder::Folder(const std::string& path) : m_path(path.empty() ? "." : path)
{
    std::error_code ignored; // a folder that cannot be made fails the open below
    std::filesystem::create_directories(m_path, ignored);
    m_descriptor = open(m_path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (m_descriptor < 0)
        Fail("cannot open the folder {}: {}", m_path, LastError());
}

std::optional<Folder> Folder::Inside(const std::string& parent, const std::string& name)
{
    const Folder outer(parent);
    const std::string path = fmt::format("{}/{}", parent, name);
    if (mkdirat(outer.m_descriptor, name.c_str(), S_IRWXU | S_IRWXG | S_IRWXO) != 0 && errno != EEXIST)
        Fail("cannot make the folder {}: {}", path, LastError());
    const int descriptor = openat(outer.m_descriptor, name.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (descriptor >= 0)
        return Folder(descriptor, path);
    // Kept now because fstatat may overwrite errno. A real folder that would not open is a failure
    // to throw; anything else holding the name is a refusal that the caller can handle.
    const std::string reason = LastError();
    struct stat status {};
    if (fstatat(outer.m_descriptor, name.c_str(), &status, AT_SYMLINK_NOFOLLOW) != 0 || S_ISDIR(status.st_mode))
        Fail("cannot open the folder {}: {}", path, reason);
    if (FirstRefusal(path))
        Log::Warning("{} is not used: it is {}, not a folder of its own", path,
                     S_ISLNK(status.st_mode) ? "a link" : "another kind of file");
    return std::nullopt;
}

// The source is left with -1, so that its destructor does not close the descriptor that moved
// here.
Folder::Folder(Folder&& other) noexcept
    : m_descriptor(std::exchange(other.m_descriptor, -1)), m_path(std::move(other.m_path))
{
}

Folder& Folder::operator=(Folder&& other) noexcept
{
    // The old descriptor goes to `other` and is closed when that is destroyed.
    std::swap(m_descriptor, other.m_descriptor);
    std::swap(m_path, other.m_path);
    return *this;
}

Folder::~Folder()
{
    if (m_descriptor >= 0)
        close(m_descriptor);
}

std::vector<Folder::File> Folder::Files() const
{
    std::vector<File> files;
    // closedir closes the descriptor given to fdopendir, so it gets a duplicate and the folder
    // keeps its own. Duplicates share one read position, which is why the listing is rewound: a
    // second call would otherwise start at the end.
    const int listing = dup(m_descriptor);
    DIR* const folder = listing >= 0 ? fdopendir(listing) : nullptr;
    if (!folder) {
        if (listing >= 0)
            close(listing);
        Fail("cannot list the folder {}: {}", m_path, LastError());
    }
    rewinddir(folder);
    while (const dirent* entry = readdir(folder)) {
        struct stat status {};
        if (fstatat(m_descriptor, entry->d_name, &status, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(status.st_mode))
            files.push_back({entry->d_name, status.st_mtim.tv_sec, status.st_mtim.tv_nsec});
    }
    closedir(folder);
    return files;
}

void Folder::Write(const std::string& name, std::string_view text, std::optional<DateTime> modified) const
{
    const std::string path = fmt::format("{}/{}", m_path, name);
    std::string temporary;
    const int descriptor = CreateTemporary(m_descriptor, name, temporary);
    if (descriptor < 0)
        Fail("cannot write {}: {}", path, LastError());

    bool written = WriteAll(descriptor, text);
    if (written && modified) {
        // Set after the bytes, because writing them would move the time on again. Access and
        // modification times both get the whole second.
        const timespec time{static_cast<time_t>(modified->UnixSeconds()), 0};
        const timespec times[] = {time, time};
        written = futimens(descriptor, times) == 0;
    }
    // Flushed before the rename, so that the name does not come to lead to content that is not on
    // disk yet.
    written = written && fsync(descriptor) == 0;
    // close stands first in the condition so that it runs after an earlier failure too.
    written = close(descriptor) == 0 && written;
    written = written && renameat(m_descriptor, temporary.c_str(), m_descriptor, name.c_str()) == 0;
    if (!written) {
        const std::string reason = LastError();
        unlinkat(m_descriptor, temporary.c_str(), 0);
        Fail("cannot write {}: {}", path, reason);
    }
}

bool Folder::Remove(const std::string& name) const
{
    return unlinkat(m_descriptor, name.c_str(), 0) == 0;
}

void Folder::RemoveStaleTemporaries() const
{
    // Files returns a finished list, so removing entries does not disturb the walk. The match is
    // by name alone and includes the temporary of a write still under way.
    for (const File& file : Files())
        if (IsTemporaryName(file.name) && Remove(file.name))
            Log::Info("removed {}/{}, which a write that was cut off left behind", m_path, file.name);
}

void WriteFileAtomic(const std::string& path, std::span<const uint8_t> bytes, std::optional<DateTime> modified)
{
    WriteFileAtomic(path, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()), modified);
}

void WriteFileAtomic(const std::string& path, std::string_view text, std::optional<DateTime> modified)
{
    const std::filesystem::path file(path);
    // "a/b/" has no file name and is refused here.
    if (!file.has_filename())
        Fail("cannot write {}: it names a folder", path);
    Folder(file.parent_path()).Write(file.filename(), text, modified);
}

} // namespace Base
